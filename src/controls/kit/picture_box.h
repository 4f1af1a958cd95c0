#pragma once

#include "controls/kit/kit_control.h"
#include "controls/kit/lazy_picture.h"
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

    const QPixmap& Picture() const { return picture_.Get(); }
    void setPicture(const QPixmap& picture);
    // The picture is painted when it is first drawn or asked for.
    void setPicture(std::function<QPixmap()> paint);
    void setBackColor(quint32 vbColor);

    MouseEvents& Mouse() { return mouse_; }

    void CopyStateFrom(const PictureBox& source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LazyPicture picture_;
    MouseEvents mouse_{*this};
};

} // namespace corvana
