#include "controls/kit/mouse_events.h"

#include "controls/kit/vb_units.h"

#include <QMouseEvent>
#include <QWidget>

namespace corvana {

MouseEvents::MouseEvents(QWidget& control) : QObject(&control), control_(control) {
    control.installEventFilter(this);
}

bool MouseEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_)
        return false;
    if (event->type() == QEvent::Leave) {
        emit Leave();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    // A disabled control takes no mouse: Qt still shows the event to its filters before the
    // control ignores it, and a disabled button must not act.
    if (!control_.isEnabled())
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const QPointF at = mouse.position();
    // Each control has its own mouse events: what a child of it left untaken and Qt passed up
    // is not the container's, so a click on a card is no click on the table under it.
    if (control_.childAt(at.toPoint()))
        return false;
    const qint16 shift = VbShift(mouse.modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit MouseDown(VbButton(mouse.button()), shift, at.x(), at.y());
        break;
    case QEvent::MouseMove:
        emit MouseMove(VbButton(mouse.buttons()), shift, at.x(), at.y());
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(VbButton(mouse.button()), shift, at.x(), at.y());
        if (mouse.button() == Qt::LeftButton && control_.rect().contains(at.toPoint()))
            emit Click();
        break;
    default:
        emit DblClick();
        break;
    }
    return false;
}

} // namespace corvana
