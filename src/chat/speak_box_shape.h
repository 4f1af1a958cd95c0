#pragma once

#include <QImage>
#include <QRegion>
#include <QtGlobal>

namespace corvana {

// The part of a bubble picture that is bubble: every pixel but those of the key colour, row by
// row in runs one pixel high. A key below 1 means the colour of the top-left pixel; the key is
// a 0x00BBGGRR colour. A run ends at the next key-coloured pixel or at the last column, which
// it does not take: the last column never belongs to the shape.
QRegion SpeakBoxRegion(const QImage& picture, qint32 key = 0);

} // namespace corvana
