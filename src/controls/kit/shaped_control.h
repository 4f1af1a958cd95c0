#pragma once

#include "controls/kit/kit_control.h"

#include <QImage>

namespace corvana {

// A control that paints on a surface of its own and is clipped to what it paints: transparent
// pixels of the surface are neither drawn nor hit.
class ShapedControl : public KitControl<QWidget> {
    Q_OBJECT
public:
    explicit ShapedControl(QWidget* parent);

    const QImage& Surface() const { return surface_; }

protected:
    // A transparent surface of the control's size.
    QImage BlankSurface() const;
    // Shows the painted surface and takes its shape.
    void Present(QImage surface);

    void paintEvent(QPaintEvent* event) override;

private:
    QImage surface_;
};

} // namespace corvana
