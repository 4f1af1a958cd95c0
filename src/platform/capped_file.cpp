#include "platform/capped_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvana {
namespace {

CappedFile Failed(CappedRead status) {
    return {.status = status, .bytes = {}};
}

CappedFile NotAFile(const QString& path) {
    qWarning("%s is no regular file and is left unread", qUtf8Printable(path));
    return Failed(CappedRead::NotAFile);
}

CappedFile ALink(const QString& path) {
    qWarning("%s is a link and is left unread", qUtf8Printable(path));
    return Failed(CappedRead::Link);
}

CappedFile TooLarge(const QString& path, qint64 maxBytes) {
    qWarning("%s holds more than %lld bytes and is left unread", qUtf8Printable(path),
             static_cast<long long>(maxBytes));
    return Failed(CappedRead::TooLarge);
}

CappedRead OpenFailure() {
    return errno == ENOENT || errno == ENOTDIR ? CappedRead::Missing : CappedRead::Unreadable;
}

} // namespace

CappedFile ReadCappedFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    return ReadFoundCappedFile(
        path, maxBytes,
        {.status = [&](struct stat& info) { return ::stat(name.constData(), &info); },
         .open = [&](int flags) { return ::open(name.constData(), flags); }});
}

CappedFile ReadFoundCappedFile(const QString& name, qint64 maxBytes, const FileFinder& finder) {
    // What is no regular file is not even opened: opening a device may do something.
    struct stat info {};
    if (finder.status(info) != 0)
        return Failed(OpenFailure());
    if (S_ISLNK(info.st_mode))
        return ALink(name);
    if (!S_ISREG(info.st_mode))
        return NotAFile(name);
    // Something else may have taken the file's place since: it is opened without waiting (a
    // pipe would wait for a writer) and judged again by what was opened.
    const int descriptor = finder.open(O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0 && errno == ELOOP)
        return ALink(name); // a link took the file's place, where the finder follows none
    if (descriptor < 0)
        return Failed(OpenFailure());
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Failed(CappedRead::Unreadable);
    }
    if (::fstat(descriptor, &info) != 0)
        return Failed(CappedRead::Unreadable);
    if (!S_ISREG(info.st_mode))
        return NotAFile(name);
    if (info.st_size > maxBytes)
        return TooLarge(name, maxBytes);
    // A file that grows while it is read is judged by what was read, one byte past the cap.
    QByteArray bytes = file.read(info.st_size + 1);
    if (bytes.size() > info.st_size)
        bytes += file.read(maxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return Failed(CappedRead::Unreadable);
    if (bytes.size() > maxBytes)
        return TooLarge(name, maxBytes);
    return {.status = CappedRead::Read, .bytes = std::move(bytes)};
}

} // namespace corvana
