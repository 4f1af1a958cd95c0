/*
 * Writes byte-level pieces of a GIF: 16-bit words, RGB colour tables padded with black, and the
 * size code of a colour table.
 */
#include "controls/gif/gif_block_writer.h"

namespace corvana {

void AppendGifWord(QByteArray& out, int value) {
    // Low byte first: 0x0140 is written as 0x40, then 0x01.
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void AppendGifColourTable(QByteArray& out, const QList<QRgb>& colours, int entries) {
    for (int i = 0; i < entries; ++i) {
        const QRgb colour = i < colours.size() ? colours[i] : 0;
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
}

int GifColourTableSizeCode(qsizetype count) {
    int code = 0;
    // For count 5: 2 < 5 and 4 < 5, but 8 does not, so the code is 2 (8 entries). Counts up to 2
    // give 0, and the code stops at 7 (256 entries).
    while (code < 7 && (qsizetype(2) << code) < count)
        ++code;
    return code;
}

} // namespace corvana
