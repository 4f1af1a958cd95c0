#pragma once

#include "controls/kit/kit_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/kit/z_order.h"

#include <QPixmap>
#include <QWidget>

namespace corvana {

// A picture on its container. With Stretch on the picture is drawn at the control's size; with
// it off the control takes the size of every picture it is given.
class ImageControl : public KitControl<QWidget>, public Lightweight {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    MouseEvents& Mouse() { return mouse_; }

    // What a new element of a control array takes over from element 0.
    void CopyStateFrom(const ImageControl& source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    MouseEvents mouse_{*this};
};

} // namespace corvana
