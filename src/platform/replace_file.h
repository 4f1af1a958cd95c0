#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvana {

// Puts bytes at path through a new file in the same folder that is renamed over it once it is
// whole, so that a crash never leaves half a file. Whatever lies at path (a file, a link, a
// pipe) is replaced, never written through: a link placed there cannot make the client write
// elsewhere. A folder at path, or a folder that cannot be written, makes it fail with the
// reason in error; the new file is then removed again.
bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error);

} // namespace corvana
