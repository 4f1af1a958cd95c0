/*
 * Hosts one pane at a time, kept covering the box's whole area when it is set and on each resize.
 */
#include "controls/kit/web_browser_box.h"

#include <QResizeEvent>

namespace corvana {

void WebBrowserBox::SetPane(std::unique_ptr<WebPane> pane) {
    delete pane_.data();
    pane_ = pane.release();
    // A null pane leaves the box empty.
    if (!pane_)
        return;
    pane_->setParent(this);
    pane_->setGeometry(rect());
    pane_->show();
}

void WebBrowserBox::resizeEvent(QResizeEvent* event) {
    if (pane_)
        pane_->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

} // namespace corvana
