/*
 * Painters turning a PictureSpec into a mark, stamp, badge or head image.
 */
#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintMark(const PictureSpec& desc);
QImage PaintStamp(const PictureSpec& desc);
QImage PaintBadge(const PictureSpec& desc);
QImage PaintHead(const PictureSpec& desc);

} // namespace corvana::resgen
