#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// Sprite sheets: plain pictures with alpha, divided into a grid of equal cells read row by row.
QImage PaintDigitSheet(const PictureSpec& spec); // ten cells, one digit each
QImage PaintPrizeBanner(const PictureSpec& spec);
QImage PaintJadeFinish(const PictureSpec& spec);
QImage PaintJadeFrame(const PictureSpec& spec);

} // namespace corvana::resgen
