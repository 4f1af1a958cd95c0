#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/lazy_picture.h"
#include "controls/windows/owned_window.h"

#include <QPixmap>
#include <QPoint>
#include <functional>

namespace corvana {

// A side window: a window the main window owns, of a fixed design size, centred over the main
// window when asked, and moved by dragging its surface (and any part registered with DragBy).
// The drag moves the window itself on every mouse move, so it works without a window manager.
class SideWindow : public OwnedWindow {
    Q_OBJECT
public:
    // dragButtons: the mouse buttons that start a drag.
    SideWindow(QWidget* mainWindow, int width, int height, Qt::MouseButtons dragButtons);

    // left = (main width - width) / 2 + main left, top likewise, kept within the main window's
    // screen at its top and left.
    void CentreOverMain();
    // The background is painted when the window is first drawn.
    void setBackground(std::function<QPixmap()> paint);
    // The close area (element 0) and the close picture (element 1, showing closePicture) at
    // their places; a click on either signals Closing, which only relays the click: whoever
    // answers Closing with more than hiding runs that through the fault trap.
    void SetUpClose(ControlArray<ImageControl>& close, const QPixmap& closePicture,
                    const DesignRect& area, const DesignRect& picture);
    // A press on part starts a drag of the window, as on the window surface.
    void DragBy(QWidget& part);

signals:
    void Closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DragEvent(QEvent* event);

    LazyPicture background_;
    Qt::MouseButtons dragButtons_;
    bool dragging_ = false;
    QPoint grabbed_; // pointer position relative to the window's top left
};

} // namespace corvana
