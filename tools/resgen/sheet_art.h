#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// Sprite sheets: plain pictures with alpha, divided into a grid of equal cells read row by row.
QImage PaintDigitSheet(const PictureSpec& desc); // ten cells, one digit each
QImage PaintPrizeBanner(const PictureSpec& desc);
QImage PaintJadeFinish(const PictureSpec& desc);
QImage PaintJadeFrame(const PictureSpec& desc);

} // namespace corvana::resgen
