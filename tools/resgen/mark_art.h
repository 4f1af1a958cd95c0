#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintMark(const PictureSpec& spec);
QImage PaintStamp(const PictureSpec& spec);
QImage PaintBadge(const PictureSpec& spec);
QImage PaintHead(const PictureSpec& spec);

} // namespace corvana::resgen
