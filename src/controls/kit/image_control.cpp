#include "controls/kit/image_control.h"

#include <QPainter>

namespace corvana {

ImageControl::ImageControl(QWidget* parent) : KitControl<QWidget>(parent) {
    ZOrder(*this, 0);
}

void ImageControl::setPicture(const QPixmap& picture) {
    picture_ = picture;
    if (!stretch_ && !picture_.isNull())
        Move(Left(), Top(), picture_.width(), picture_.height());
    update();
}

void ImageControl::setStretch(bool stretch) {
    stretch_ = stretch;
    if (!stretch_ && !picture_.isNull())
        Move(Left(), Top(), picture_.width(), picture_.height());
    update();
}

void ImageControl::CopyStateFrom(const ImageControl& source) {
    stretch_ = source.stretch_;
    picture_ = source.picture_;
    CopyKitStateFrom(source);
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // A picture drawn smaller, as on the small table, keeps its captions readable only when
    // its pixels are blended rather than dropped.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

} // namespace corvana
