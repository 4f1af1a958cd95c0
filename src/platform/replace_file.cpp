#include "platform/replace_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace corvana {
namespace {

// The name of the new file: the path, a dot and six random letters, as Qt's own writers name
// theirs, so that one a crash left behind is known by its name.
QByteArray TemporaryName(const QByteArray& path) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters} - 1)];
    return name;
}

// Writes all of bytes and waits until they are on the disk; errno tells why not.
bool WriteWhole(int descriptor, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written =
            ::write(descriptor, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int descriptor = -1;
    // O_EXCL opens nothing that is there already, a link to elsewhere included.
    for (int attempt = 0; attempt < 16 && descriptor < 0; ++attempt) {
        temporary = TemporaryName(target);
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    bool replaced = WriteWhole(descriptor, bytes);
    int failure = errno;
    if (::close(descriptor) != 0 && replaced) {
        replaced = false;
        failure = errno;
    }
    // A rename puts the new file in the place of whatever the name held; it follows no link.
    if (replaced && ::rename(temporary.constData(), target.constData()) != 0) {
        replaced = false;
        failure = errno;
    }
    if (!replaced) {
        ::unlink(temporary.constData());
        *error = QString::fromLocal8Bit(std::strerror(failure));
    }
    return replaced;
}

} // namespace corvana
