#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QtGlobal>

namespace corvana {

// The largest goods picture downloaded or read: the goods window shows them in cells of some
// sixty pixels, and such a GIF takes a few KiB.
inline constexpr qint64 kMaxGoodsPictureBytes = 1 << 20;

// A goods picture as the goods window shows it: the first frame of a GIF file, decoded by the
// program's own reader. Null when the bytes are no GIF the reader accepts.
QImage ReadGoodsPicture(QByteArrayView bytes);
// The same for a file; null when it cannot be read or is over kMaxGoodsPictureBytes too.
QImage LoadGoodsPictureFile(const QString& path);

} // namespace corvana
