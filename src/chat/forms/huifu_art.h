#pragma once

#include <QPixmap>
#include <QRect>
#include <QRgb>

namespace corvana {

// Where the stock-phrase window draws its close mark; the transparent close label lies on it.
inline constexpr QRect kHuifuClose{291, 3, 20, 18};
// A selected phrase: light text on dark brown, 9:1.
inline constexpr QRgb kPhraseSelection = qRgb(92, 58, 30);
inline constexpr QRgb kPhraseSelectedText = qRgb(250, 242, 222);

// The window's drawn background: a framed brown panel with a strip for the tabs along its top
// and the close mark at closeMark.
QPixmap HuifuBackground(int width, int height, const QRect& closeMark);

} // namespace corvana
