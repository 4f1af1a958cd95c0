#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace corvana {

// A goods picture as the goods window shows it: the first frame of a GIF file, decoded by the
// program's own reader. Null when the bytes are no GIF the reader accepts.
QImage ReadGoodsPicture(QByteArrayView bytes);
// The same for a file; null when it cannot be read either.
QImage LoadGoodsPictureFile(const QString& path);

} // namespace corvana
