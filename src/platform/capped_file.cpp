#include "platform/capped_file.h"

#include <QFile>

namespace corvana {

CappedFile ReadCappedFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that grows while it is read is judged by what was read, one byte past the cap.
    QByteArray bytes = file.size() > maxBytes ? QByteArray() : file.read(maxBytes + 1);
    if (file.size() > maxBytes || bytes.size() > maxBytes) {
        qWarning("%s holds more than %lld bytes and is left unread", qUtf8Printable(path),
                 static_cast<long long>(maxBytes));
        return {.status = CappedRead::TooLarge, .bytes = {}};
    }
    return {.status = CappedRead::Read, .bytes = std::move(bytes)};
}

} // namespace corvana
