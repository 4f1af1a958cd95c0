#pragma once

#include <QByteArray>
#include <QImage>

namespace corvana {

// One frame as a single-image GIF89a file: the frame's size as the logical screen, its colour
// table padded to a 256-entry global table, a graphic control extension only when
// transparentIndex is 0..255, the image at 0,0, LZW data of code size 8, the trailer. No delay,
// disposal or loop count travels with it. `frame` is Indexed8; an image of another format, an
// empty one, one wider or taller than 65535 or with more than 256 colours gives an empty result.
QByteArray EncodeFrameGIF(const QImage& frame, int transparentIndex);

} // namespace corvana
