#include "controls/windows/owned_window.h"

#include <QApplication>
#include <QKeyEvent>

namespace corvana {

OwnedWindow::OwnedWindow(QWidget* owner, Qt::WindowFlags extraFlags)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | extraFlags), owner_(owner) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void OwnedWindow::setVisible(bool visible) {
    // The window system shows a window in the state the window last had: one minimised along
    // with its owner and hidden meanwhile would come up minimised beside its owner.
    if (visible && owner_ && !isVisible()) {
        const Qt::WindowStates state = windowState();
        if (state.testFlag(Qt::WindowMinimized) != owner_->isMinimized())
            setWindowState(state ^ Qt::WindowMinimized);
    }
    QWidget::setVisible(visible);
}

void OwnedWindow::keyPressEvent(QKeyEvent* event) {
    QWidget* keyboard = owner_ ? owner_->focusWidget() : nullptr;
    if (event->key() != Qt::Key_Escape || !keyboard) {
        QWidget::keyPressEvent(event);
        return;
    }
    QKeyEvent there(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QApplication::sendEvent(keyboard, &there);
}

} // namespace corvana
