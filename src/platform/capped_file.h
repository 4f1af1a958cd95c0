#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

struct stat;

namespace corvana {

enum class CappedRead {
    Read,       // the whole file is in bytes
    Missing,    // nothing there
    Link,       // a link where the reader follows none: what it names was left unread
    Unreadable, // a file there that cannot be opened or read
    TooLarge,   // the file holds more than the cap: nothing of it was read
    NotAFile,   // a folder, a pipe, a device or a socket: nothing of it was read or waited for
};

struct CappedFile {
    CappedRead status = CappedRead::Missing;
    QByteArray bytes;

    bool Read() const { return status == CappedRead::Read; }
};

// Reads a file the client takes in whole, when it is a regular file (or a link to one) that
// holds at most maxBytes. Each such file has a cap that its largest real content fits easily,
// so that nothing left on the disk can make the client hold or parse more; a larger file is not
// read. Nothing else is opened in a way that could wait (a pipe no one writes to) or read
// without end (a device). A line on standard error names a file too large and what is no file.
CappedFile ReadCappedFile(const QString& path, qint64 maxBytes);

// How a reader that does not go by a path (FolderHandle) finds a file: what lies there without
// opening it, then opening it with the flags given; each returns what its system call returns,
// -1 with errno set on a failure. A finder that follows no link says so by what it finds (a
// link) and by its open failing with ELOOP.
struct FileFinder {
    std::function<int(struct stat& info)> status;
    std::function<int(int flags)> open;
};

// ReadCappedFile of the file finder finds; name stands for it on standard error. A link it finds
// is left unread (Link), with a line on standard error: what the link names is never read.
CappedFile ReadFoundCappedFile(const QString& name, qint64 maxBytes, const FileFinder& finder);

} // namespace corvana
