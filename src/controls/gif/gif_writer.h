#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace corvana {

struct GifWriterFrame {
    QImage image; // QImage::Format_Indexed8; its colorTable() has 1..256 entries
    int left = 0; // position on the logical screen
    int top = 0;
    int delayCs = 10;              // delay in hundredths of a second
    int disposal = 0;              // 0..3, written into the graphic control extension
    int transparentIndex = -1;     // -1: no transparency
    bool localColourTable = false; // true: write image.colorTable() as a local colour table;
                                   // false: pixel indexes refer to the global table
};

struct GifWriterOptions {
    int width = 0; // logical screen size
    int height = 0;
    QList<QRgb> globalColourTable; // may be empty when every frame has a local table
    int loopCount = 0;             // NETSCAPE2.0 loop count; -1 writes no loop extension
};

// A complete GIF89a file. Frames are compressed with EncodeFrameGIF.
// Every frame gets a graphic control extension. The result is empty when something cannot be
// written: a size, position or delay beyond 16 bits, a loop count above 65535, a disposal
// outside 0..3, a transparent index outside -1..255, an image that is not Indexed8 or is
// empty, or a colour table that is missing where a frame needs it or holds more than 256
// entries.
QByteArray WriteGif(const GifWriterOptions& options, const QList<GifWriterFrame>& frames);

} // namespace corvana
