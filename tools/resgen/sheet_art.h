#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// Sprite sheets: plain pictures with alpha, divided into a grid of equal cells read row by row.
QImage PaintDigitSheet(const PictureSpec& desc); // ten cells, one digit each
QImage PaintPrizeBanner(const PictureSpec& desc);
// The award's words show in the last eight cells, above the lower kJadeFrameOverlap pixels of
// a cell, which the award's frame covers on the table; kJadeWords is their colour.
inline constexpr qreal kJadeFrameOverlap = 50;
inline const QColor kJadeWords{255, 236, 120};
QImage PaintJadeFinish(const PictureSpec& desc);
QImage PaintJadeFrame(const PictureSpec& desc);

} // namespace corvana::resgen
