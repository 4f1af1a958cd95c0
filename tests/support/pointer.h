#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace corvana::test {

// A mouse event at a point of a container, handed to the widget under that point as the
// window system's event would be: from there Qt passes what the widget leaves untaken on to
// its parents.
inline void MouseAt(QWidget& container, QEvent::Type type, QPoint at,
                    Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons held = Qt::NoButton) {
    QWidget* target = container.childAt(at);
    if (!target)
        target = &container;
    const QPointF local = target->mapFrom(&container, QPointF(at));
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void MoveAt(QWidget& container, QPoint at) {
    MouseAt(container, QEvent::MouseMove, at);
}

// A press and release of one button, as a click at that point.
inline void ClickAt(QWidget& container, QPoint at, Qt::MouseButton button) {
    MouseAt(container, QEvent::MouseButtonPress, at, button, button);
    MouseAt(container, QEvent::MouseButtonRelease, at, button);
}

// The centre of a child, in the container's pixels.
inline QPoint CentreOf(const QWidget& container, const QWidget& child) {
    return child.mapTo(&container, child.rect().center());
}

} // namespace corvana::test
