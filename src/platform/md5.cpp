#include "md5.h"

#include "text_codec.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace corvana {

namespace {

QString Hex(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex());
}

void AddZeros(QCryptographicHash& hash, qint64 count) {
    static const QByteArray zeros(64 * 1024, '\0');
    while (count > 0) {
        const qint64 piece = std::min<qint64>(count, zeros.size());
        hash.addData(QByteArrayView(zeros.constData(), piece));
        count -= piece;
    }
}

} // namespace

QString GetMd5OfString(const QString& text) {
    if (text.isEmpty())
        return {};
    const QByteArray bytes = ToGbk(text);
    return GetMd5OfBytes(bytes.size(), bytes);
}

QString GetMd5OfBytes(qsizetype n, QByteArrayView bytes) {
    n = std::clamp<qsizetype>(n, 0, bytes.size());
    return Hex(QCryptographicHash::hash(bytes.first(n), QCryptographicHash::Md5));
}

QString GetFileMd5(const QString& path) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    const QFileInfo info(path);
    if (info.exists() && info.isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
            hash.reset();
            AddZeros(hash, info.size());
        }
    }
    return Hex(hash.result());
}

} // namespace corvana
