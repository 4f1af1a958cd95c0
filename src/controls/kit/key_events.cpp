#include "controls/kit/key_events.h"

#include "controls/kit/vb_units.h"

#include <QKeyEvent>
#include <QWidget>

namespace corvana {

KeyEvents::KeyEvents(QWidget& control) : QObject(&control), control_(control) {
    control.installEventFilter(this);
}

bool KeyEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_ || event->type() != QEvent::KeyPress)
        return false;
    // Qt hands a key the focused control leaves untaken to its containers; it is still that
    // control's key, not theirs. The control that holds the window's keyboard is asked, not the
    // one that holds the application's: a window the main window owns hands its Esc to the main
    // window's keyboard while it holds the application's itself.
    const QWidget* focused = control_.window()->focusWidget();
    if (focused && focused != &control_ && control_.isAncestorOf(focused))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const qint16 code = VbKeyCode(key.key());
    if (code != 0)
        emit KeyDown(code, VbShift(key.modifiers()));
    return false;
}

} // namespace corvana
