#pragma once

#include "controls/kit/kit_control.h"
#include "controls/kit/mouse_events.h"

#include <QPixmap>
#include <QWidget>

namespace corvana {

// A windowed container that draws its picture at its top-left corner, unscaled, over its
// background colour.
class PictureBox : public KitControl<QWidget> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    void setBackColor(quint32 vbColor);

    MouseEvents& Mouse() { return mouse_; }

    void CopyStateFrom(const PictureBox& source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    MouseEvents mouse_{*this};
};

} // namespace corvana
