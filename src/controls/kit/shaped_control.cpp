/*
 * Keeps the last presented surface, draws it at the origin and masks the widget to its opaque
 * pixels; subclasses paint on BlankSurface and pass the result to Present.
 */
#include "controls/kit/shaped_control.h"

#include "controls/kit/shaped_surface.h"

#include <QPainter>

namespace corvana {

ShapedControl::ShapedControl(QWidget* parent) : KitControl<QWidget>(parent) {
    // The surface is still null here, so the mask lies outside the widget and nothing is hit
    // before the first Present.
    ClipToOpaque(*this, surface_);
}

QImage ShapedControl::BlankSurface() const {
    QImage surface(size(), QImage::Format_ARGB32);
    surface.fill(Qt::transparent);
    return surface;
}

void ShapedControl::Present(QImage surface) {
    surface_ = std::move(surface);
    ClipToOpaque(*this, surface_);
    update();
}

void ShapedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

} // namespace corvana
