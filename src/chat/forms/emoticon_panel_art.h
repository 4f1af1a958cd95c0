#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <span>

namespace corvana {

// The emoticon picker's panel: a brown frame with a title bar carrying title at its left, and
// a light framed cell behind each emoticon place.
QPixmap EmoticonPanelArt(QSize size, const QString& title, std::span<const QRect> cells);

// The colour of the page number, readable on the title bar.
inline constexpr QRgb kEmoticonPanelTitleText = qRgb(250, 220, 150);

} // namespace corvana
