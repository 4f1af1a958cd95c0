#pragma once

// Hand-built GIF blocks for the reader's byte fixtures.
#include "controls/gif/gif_lzw_encoder.h"

#include <QByteArray>
#include <QImage>

namespace corvana::testing_gif {

inline QByteArray Word(int value) {
    return QByteArray{1, char(value & 0xFF)} + char((value >> 8) & 0xFF);
}

// Signature, screen descriptor and, when `tableCode` >= 0, a global table of 2^(tableCode+1)
// grey entries.
inline QByteArray Header(const char* signature = "GIF89a", int tableCode = 0, int width = 100,
                         int height = 100) {
    QByteArray out(signature);
    out += Word(width) + Word(height);
    out += char(tableCode >= 0 ? 0x80 | tableCode : 0);
    out += QByteArray(2, '\0');
    for (int i = 0; tableCode >= 0 && i < (2 << tableCode); ++i)
        out += QByteArray(3, char(i));
    return out;
}

inline QByteArray Gce(int packed, int delayCs = 0, int transIndex = 0) {
    return QByteArray("\x21\xF9\x04", 3) + char(packed) + Word(delayCs) + char(transIndex) +
           QByteArray(1, '\0');
}

inline QByteArray Netscape(const char* name, int loops) {
    return QByteArray("\x21\xFF\x0B", 3) + name + QByteArray("\x03\x01", 2) + Word(loops) +
           QByteArray(1, '\0');
}

inline QByteArray Comment(const QByteArray& text) {
    return QByteArray("\x21\xFE", 2) + char(text.size()) + text + QByteArray(1, '\0');
}

// An image descriptor with its data: every pixel `index`, a local table of 2^(localCode+1)
// entries when localCode >= 0.
inline QByteArray Image(int left, int top, int width, int height, int index = 1,
                        int localCode = -1) {
    QByteArray out(1, char(0x2C));
    out += Word(left) + Word(top) + Word(width) + Word(height);
    out += char(localCode >= 0 ? 0x80 | localCode : 0);
    for (int i = 0; localCode >= 0 && i < (2 << localCode); ++i)
        out += QByteArray(3, char(255 - i));
    QImage pixels(width, height, QImage::Format_Indexed8);
    pixels.setColorCount(256);
    pixels.fill(uint(index));
    AppendLzwImageData(out, pixels);
    return out;
}

inline const QByteArray kTrailer(1, char(0x3B));

} // namespace corvana::testing_gif
