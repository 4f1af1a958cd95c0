#pragma once

#include <QFont>

namespace corvana {

// The face every text of the table window is designed in; it covers Chinese and Latin.
inline QFont DesignFont(double points, bool bold = false) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The same face sized in pixels, for text drawn into pictures of a fixed size, whatever the
// screen.
inline QFont DesignPixelFont(int pixels, bool bold = false) {
    QFont font = DesignFont(9, bold);
    font.setPixelSize(pixels);
    return font;
}

// Sets the size alone, so every other attribute of the control's font stays its own.
template <class Control> void SetFontSize(Control& control, double points) {
    QFont font = control.font();
    font.setPointSizeF(points);
    control.setFont(font);
}

} // namespace corvana
