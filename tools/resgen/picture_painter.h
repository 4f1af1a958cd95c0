#pragma once

#include "picture_table.h"

#include <QByteArray>
#include <QImage>

namespace corvana::resgen {

// The picture of a still id or sprite sheet, at its size.
QImage PaintPicture(const PictureSpec& desc);

// The file bytes in the picture's format; empty when it cannot be encoded.
QByteArray EncodePicture(const PictureSpec& desc);

} // namespace corvana::resgen
