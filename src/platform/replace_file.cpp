/*
 * Opens a FolderHandle on path's parent folder and has it replace the bare file name; a folder
 * that fails to open gives false.
 */
#include "platform/replace_file.h"

#include "platform/folder_handle.h"

#include <QFileInfo>

namespace corvana {

bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error) {
    const QFileInfo file(path);
    const std::optional<FolderHandle> folder = FolderHandle::Open(file.path(), error);
    return folder && folder->Replace(file.fileName(), bytes, error);
}

} // namespace corvana
