#include "controls/kit/picture_box.h"

#include "controls/kit/vb_units.h"

#include <QPainter>

namespace corvana {

PictureBox::PictureBox(QWidget* parent) : KitControl<QWidget>(parent) {
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setBackColor(quint32 vbColor) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, FromVbColor(vbColor));
    setPalette(colours);
}

void PictureBox::CopyStateFrom(const PictureBox& source) {
    picture_ = source.picture_;
    CopyKitStateFrom(source);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace corvana
