/*
 * Turns strings, byte ranges and files into lowercase hexadecimal MD5 digests. Every path ends in
 * GetMd5OfBytes, which hashes a clamped prefix of the bytes, and Hex formats the raw digest.
 * GetFileMd5 picks what to hash from the status that ReadCappedFile reports.
 */
#include "md5.h"

#include "capped_file.h"
#include "text_codec.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>

namespace corvana {

namespace {

QString Hex(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex());
}

} // namespace

QString GetMd5OfString(const QString& text) {
    if (text.isEmpty())
        return {};
    const QByteArray bytes = ToGbk(text);
    return GetMd5OfBytes(bytes.size(), bytes);
}

QString GetMd5OfBytes(qsizetype n, QByteArrayView bytes) {
    // Example: n = 10 over 4 bytes hashes all 4, and n = -1 hashes none, which gives the digest of
    // empty input.
    n = std::clamp<qsizetype>(n, 0, bytes.size());
    return Hex(QCryptographicHash::hash(bytes.first(n), QCryptographicHash::Md5));
}

QString GetFileMd5(const QString& path, qint64 maxBytes) {
    const CappedFile file = ReadCappedFile(path, maxBytes);
    switch (file.status) {
    case CappedRead::Read:
        return GetMd5OfBytes(file.bytes.size(), file.bytes);
    case CappedRead::Missing:
    case CappedRead::Link:
        return GetMd5OfBytes(0, {});
    case CappedRead::Unreadable: {
        const qint64 size = QFileInfo(path).size();
        return size <= maxBytes ? GetMd5OfBytes(size, QByteArray(size, '\0')) : QString();
    }
    case CappedRead::TooLarge:
    case CappedRead::NotAFile:
        break;
    }
    return {};
}

} // namespace corvana
