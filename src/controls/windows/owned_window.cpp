#include "controls/windows/owned_window.h"

#include "controls/windows/key_handover.h"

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
    if (event->key() != Qt::Key_Escape || !owner_ || !HandKeyTo(*owner_, *event))
        QWidget::keyPressEvent(event);
}

} // namespace corvana
