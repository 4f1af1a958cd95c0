#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintButton(const PictureSpec& spec);
// The shape sits on pure white, which the image button cuts out of drawing and clicks.
QImage PaintCutoutButton(const PictureSpec& spec);
QImage PaintGlyph(const PictureSpec& spec);
QImage PaintPager(const PictureSpec& spec);
QImage PaintMatchRow(const PictureSpec& spec);
QImage PaintPlaceholder(const PictureSpec& spec);

} // namespace corvana::resgen
