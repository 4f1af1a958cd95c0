#pragma once

#include <QByteArray>
#include <QImage>

namespace corvana {

// Appends the image data of one GIF image: the LZW minimum code size (always 8, whatever the
// colour count), the compressed pixels of an Indexed8 image in data sub-blocks of 254 bytes,
// and the zero-length terminator.
void AppendLzwImageData(QByteArray& out, const QImage& indexed);

} // namespace corvana
