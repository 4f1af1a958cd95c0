#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvana {

// Lowercase hexadecimal MD5 digests (32 characters).

// Hashes the GBK bytes of text; an empty text gives an empty string, not a digest.
QString GetMd5OfString(const QString& text);

// Hashes the first n bytes (n is clamped to 0..size).
QString GetMd5OfBytes(qsizetype n, QByteArrayView bytes);

// Never fails: a missing file hashes as no bytes, a file whose size is known but whose bytes
// cannot be read hashes as that many zero bytes, so the caller's comparison simply mismatches.
QString GetFileMd5(const QString& path);

} // namespace corvana
