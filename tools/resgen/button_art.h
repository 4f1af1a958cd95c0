#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintButton(const PictureSpec& desc);
// The shape sits on pure white, which the image button cuts out of drawing and clicks.
QImage PaintCutoutButton(const PictureSpec& desc);
QImage PaintGlyph(const PictureSpec& desc);
QImage PaintPager(const PictureSpec& desc);
QImage PaintMatchRow(const PictureSpec& desc);
QImage PaintPlaceholder(const PictureSpec& desc);

} // namespace corvana::resgen
