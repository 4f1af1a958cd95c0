/*
 * Implements a fixed-size owned window that centres itself over its owner, paints a background
 * made on demand, wires a two-part close control and moves under a mouse drag. The drag state
 * (dragging_, grabbed_) is fed both by the window's own mouse handlers and by the event filter
 * installed on parts passed to DragBy, and both routes run through DragEvent.
 */
#include "controls/windows/side_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace corvana {

SideWindow::SideWindow(QWidget* mainWindow, int width, int height, Qt::MouseButtons dragButtons)
    : OwnedWindow(mainWindow), dragButtons_(dragButtons) {
    setFixedSize(width, height);
}

void SideWindow::CentreOverMain() {
    const QWidget* main = Owner();
    if (!main)
        return;
    const QRect outer = main->frameGeometry();
    // For example, an owner frame 1000 by 700 at (100,50) and a 400 by 300 window give (300+100,
    // 200+50) = (400,250).
    QPoint place((outer.width() - width()) / 2 + outer.left(),
                 (outer.height() - height()) / 2 + outer.top());
    // A main window partly above or left of its screen (as a window manager places one that
    // fills a small screen) would carry the window's top, and its close mark, off the screen.
    if (const QScreen* screen = main->screen()) {
        const QRect room = screen->availableGeometry();
        place.setX(std::max(place.x(), room.left()));
        place.setY(std::max(place.y(), room.top()));
    }
    move(place);
}

void SideWindow::setBackground(std::function<QPixmap()> paint) {
    // The new LazyPicture takes the place of the old one, and update schedules a repaint that
    // draws the new background.
    background_ = LazyPicture(std::move(paint));
    update();
}

void SideWindow::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, background_.Get());
}

void SideWindow::SetUpClose(ControlArray<ImageControl>& close, const QPixmap& closePicture,
                            const DesignRect& area, const DesignRect& picture) {
    close[0].setStretch(true);
    close[0].Place(area);
    close.Load(1).setPicture(closePicture);
    close[1].Place(picture);
    // Both elements get the pointing cursor, are shown, and relay their Click to Closing, so
    // either one starts the same close.
    for (int i = 0; i < 2; ++i) {
        close[i].setCursor(Qt::PointingHandCursor);
        close[i].show();
        connect(&close[i].Mouse(), &MouseEvents::Click, this, &SideWindow::Closing);
    }
}

void SideWindow::DragBy(QWidget& part) {
    part.installEventFilter(this);
}

bool SideWindow::DragEvent(QEvent* event) {
    // The cast comes before any type check, so every caller passes only the three mouse event
    // types handled below.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // button() is the button whose press this is, so a press of a button outside dragButtons_
        // starts no drag.
        if (!(mouse->button() & dragButtons_))
            return false;
        dragging_ = true;
        // This keeps the pointer's offset from the window's top left: a pointer at (520,310) on a
        // window at (500,300) keeps (20,10), and each move then puts the window at the pointer
        // minus (20,10).
        grabbed_ = global - pos();
        return true;
    case QEvent::MouseMove:
        if (!dragging_)
            return false;
        move(global - grabbed_);
        return true;
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        return true;
    default:
        return false;
    }
}

// The window's own surface feeds the same drag state as the parts registered with DragBy.
void SideWindow::mousePressEvent(QMouseEvent* event) {
    DragEvent(event);
}

void SideWindow::mouseMoveEvent(QMouseEvent* event) {
    DragEvent(event);
}

void SideWindow::mouseReleaseEvent(QMouseEvent* event) {
    DragEvent(event);
}

bool SideWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (DragEvent(event))
            return false; // the part still sees its own mouse events
        break;
    default:
        break;
    }
    // Any event the drag did not take goes on to QWidget's own filter.
    return QWidget::eventFilter(watched, event);
}

} // namespace corvana
