#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace corvana {

// Little helpers for the fixed parts of a GIF file.

void AppendGifWord(QByteArray& out, int value);

// Writes `entries` colours as red, green, blue bytes; entries beyond the list are black.
void AppendGifColourTable(QByteArray& out, const QList<QRgb>& colours, int entries);

// The smallest size code s (0..7) whose table of 2^(s+1) entries holds `count` colours.
int GifColourTableSizeCode(qsizetype count);

} // namespace corvana
