#pragma once

#include "controls/gif/gif_reader.h"

#include <QByteArrayView>
#include <QImage>

namespace corvana {

// Decodes one image from its blocks (image descriptor, optional local colour table, LZW data)
// into an Indexed8 image of the frame's size holding the file's colour indexes, rows in display
// order whether or not the image is interlaced, its colour table the frame's palette (256
// opaque entries). Pixels the data does not reach (a short or corrupt stream, an unusable code
// size) stay index 0. The image is null for a frame without pixels or when memory is short.
QImage DecodeGifFrame(QByteArrayView block, const GifFrame& frame, const GifPalette& palette);

} // namespace corvana
