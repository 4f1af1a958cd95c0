#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvana {

// Puts bytes at path as FolderHandle::Replace puts them under a name of the folder that holds
// path: through a new file renamed over it once whole, with the files that cut-off writes of
// path left behind removed first. Whatever lies at path (a file, a link, a pipe) is replaced,
// never written through: a link placed there cannot make the client write elsewhere. A folder
// at path, or a folder that cannot be written, makes it fail with the reason in error.
bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error);

} // namespace corvana
