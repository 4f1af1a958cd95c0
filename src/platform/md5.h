#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace corvana {

// Lowercase hexadecimal MD5 digests (32 characters).

// Hashes the GBK bytes of text; an empty text gives an empty string, not a digest.
QString GetMd5OfString(const QString& text);

// Hashes the first n bytes (n is clamped to 0..size).
QString GetMd5OfBytes(qsizetype n, QByteArrayView bytes);

// Never fails: a missing file hashes as no bytes, a file whose size is known but whose bytes
// cannot be read hashes as that many zero bytes, so the caller's comparison simply mismatches.
// Only a regular file of at most maxBytes is read: a larger one, and what is no regular file (a
// pipe, a device), give an empty text, which is no digest.
QString GetFileMd5(const QString& path, qint64 maxBytes);

} // namespace corvana
