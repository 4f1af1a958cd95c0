#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace corvana {

enum class CappedRead {
    Read,     // the whole file is in bytes
    Missing,  // no file there, or it cannot be opened
    TooLarge, // the file holds more than the cap: nothing of it was read
};

struct CappedFile {
    CappedRead status = CappedRead::Missing;
    QByteArray bytes;

    bool Read() const { return status == CappedRead::Read; }
};

// Reads a file the client takes in whole, when it holds at most maxBytes. Each such file has a
// cap that its largest real content fits easily, so that nothing left on the disk can make the
// client hold or parse more; a larger file is not read, and a line on standard error names it
// and its cap.
CappedFile ReadCappedFile(const QString& path, qint64 maxBytes);

} // namespace corvana
