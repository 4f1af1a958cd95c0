/*
 * Holds a picture, either given or painted on first use through LazyPicture, and draws it unscaled
 * at the top-left over the background that autoFillBackground fills with the palette's Window
 * colour.
 */
#include "controls/kit/picture_box.h"

#include "controls/kit/vb_units.h"

#include <QPainter>

namespace corvana {

PictureBox::PictureBox(QWidget* parent) : KitControl<QWidget>(parent) {
    // This fill shows the colour that setBackColor puts in the Window role.
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = LazyPicture(picture);
    update();
}

void PictureBox::setPicture(std::function<QPixmap()> paint) {
    picture_ = LazyPicture(std::move(paint));
    update();
}

void PictureBox::setBackColor(quint32 vbColor) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, FromVbColor(vbColor));
    setPalette(colours);
}

void PictureBox::CopyStateFrom(const PictureBox& source) {
    // Picture() paints a lazy source now, so the copy gets finished pixels.
    picture_ = LazyPicture(source.Picture());
    CopyKitStateFrom(source);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (Picture().isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, Picture());
}

} // namespace corvana
