/*
 * Turns a widget's key presses into KeyPress signals through an event filter parented to the
 * widget, so the filter lives as long as the widget.
 */
#include "chat/key_press_events.h"

#include <QKeyEvent>
#include <QWidget>

namespace corvana {

KeyPressEvents::KeyPressEvents(QWidget& control) : QObject(&control), control_(control) {
    control.installEventFilter(this);
}

bool KeyPressEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_ || event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The keypad's Enter types the same line end as Return.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        emit KeyPress(13);
    else if (key.key() == Qt::Key_Backspace)
        emit KeyPress(8);
    else if (!key.text().isEmpty())
        emit KeyPress(static_cast<qint16>(key.text()[0].unicode()));
    // Always false, so the control still receives every key after the signal has gone out.
    return false;
}

} // namespace corvana
