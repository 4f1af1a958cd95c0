/*
 * Writes one Indexed8 frame as a complete single-image GIF89a file. The screen and the image are
 * both the frame's size, and a 256-entry global table is requested from the frame's colours. A
 * graphic control extension is written only for a transparent index in 0..255.
 */
#include "controls/gif/gif_frame_encoder.h"

#include "controls/gif/gif_block_writer.h"
#include "controls/gif/gif_lzw_encoder.h"

namespace corvana {

QByteArray EncodeFrameGIF(const QImage& frame, int transparentIndex) {
    if (frame.format() != QImage::Format_Indexed8 || frame.isNull() || frame.width() > 0xFFFF ||
        frame.height() > 0xFFFF || frame.colorCount() > 256)
        return {};
    QByteArray out;
    // Reserves one byte per pixel plus 801 fixed bytes: 13 of header, 768 of table, 8 of
    // extension, 10 of descriptor, the code-size byte and the trailer.
    out.reserve(qsizetype(frame.width()) * frame.height() + 801);
    out.append("GIF89a");
    AppendGifWord(out, frame.width());
    AppendGifWord(out, frame.height());
    out.append(char(0x87)); // 256-entry global table, 1-bit colour resolution, unsorted
    out.append('\0');       // background colour index
    out.append('\0');       // aspect ratio
    AppendGifColourTable(out, frame.colorTable(), 256);
    if (transparentIndex >= 0 && transparentIndex <= 255) {
        // Extension introducer, graphic control label, block size 4, packed byte 1 (transparency
        // flag, disposal 0), then a zero delay word.
        out.append("\x21\xF9\x04\x01\x00\x00", 6);
        out.append(char(transparentIndex));
        out.append('\0');
    }
    out.append(char(0x2C));
    AppendGifWord(out, 0);
    AppendGifWord(out, 0);
    AppendGifWord(out, frame.width());
    AppendGifWord(out, frame.height());
    out.append('\0'); // no local table, not interlaced
    AppendLzwImageData(out, frame);
    out.append(char(0x3B));
    return out;
}

} // namespace corvana
