#pragma once

#include "platform/capped_file.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace corvana {

// What a name in a folder is, as the folder holds it: a link is a link, whatever it names.
enum class EntryKind { File, Folder, Link, Other };

struct FolderEntry {
    QString name;
    EntryKind kind = EntryKind::Other;
    qint64 modifiedNs = 0; // last change of the entry itself, in nanoseconds since the epoch
};

// A folder opened once and then used only through that opening, never through its path again:
// whoever can rename or replace the folder, or anything in it, cannot send a write, a read or a
// removal elsewhere. The folder stays the one opened wherever it is moved; one removed meanwhile
// takes nothing new. Names are single entries of the folder, never paths: a name that is empty,
// "." or "..", or holds a "/" or a NUL is refused by every use. Nothing in it is followed: a
// link is never read or written through, only replaced or removed as the link itself, and a
// folder is never removed. Holding the folder takes only the right to pass through it, as a path
// through it does: a file in a folder that may be searched but not read is read as by its path;
// only a listing needs the right to read the folder.
//
// This implementation is POSIX (a descriptor opened with O_PATH and O_DIRECTORY, and openat,
// renameat, unlinkat, fstatat with AT_SYMLINK_NOFOLLOW, fdopendir on the folder opened again to
// read). A Windows port needs: a directory handle opened for FILE_TRAVERSE alone, with
// FILE_FLAG_BACKUP_SEMANTICS and FILE_FLAG_OPEN_REPARSE_POINT, and refused when it is a reparse
// point (a link or a junction); every file opened relative to it
// (NtCreateFile with the handle as RootDirectory, FILE_OPEN_REPARSE_POINT); a rename through
// SetFileInformationByHandle (FILE_RENAME_INFO with RootDirectory and ReplaceIfExists); a
// listing through GetFileInformationByHandleEx (FileIdBothDirectoryInfo, whose attributes tell
// a reparse point); and a removal by FILE_DISPOSITION_INFO on a handle opened relative to the
// folder with FILE_FLAG_OPEN_REPARSE_POINT, refused when it is a folder.
class FolderHandle {
public:
    // The folder at path, found as any path is found (links on the way followed: the data folder
    // may be one the player made). None, with the reason in error, when nothing there opens as
    // a folder.
    static std::optional<FolderHandle> Open(const QString& path, QString* error);

    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    // The folder named name in this one, made when missing. None, with the reason in error, when
    // a link (to a folder or not) or anything but a folder lies there: it is not followed.
    std::optional<FolderHandle> Subfolder(const QString& name, QString* error) const;

    // Puts bytes under name through a new file (TemporaryName) that is renamed over it once it is
    // whole and on the disk, so a crash never leaves half a file: whatever lies under name that
    // is no folder (a file, a link, a pipe) is replaced, never written through. A regular file
    // replaced hands its permissions on to the new one (a private file stays private); in the
    // place of anything else the new file gets those of any new file. The temporary files that
    // writes of name cut off before their rename left behind go first, found by their names
    // alone, so a write looks closer at nothing else in the folder; a folder that may not be
    // read keeps them, as it keeps its listing. A folder under name, or a folder that cannot be
    // written, makes it fail with the reason in error; its new file is then removed again.
    bool Replace(const QString& name, QByteArrayView bytes, QString* error) const;

    // The file under name, read as ReadCappedFile reads a path, except that a link is not
    // followed: it is left unread (CappedRead::Link), and nothing of what it names is read.
    CappedFile Read(const QString& name, qint64 maxBytes) const;

    // Every entry but "." and "..", with what it is; none when the folder may not be read. The
    // listing reads through a descriptor of its own, closed on exec like the handle's.
    std::vector<FolderEntry> List() const;

    // Removes the entry under name unless it is a folder: a file, a pipe, or a link itself,
    // never what it names. False when nothing was removed.
    bool RemoveFile(const QString& name) const;

    // Whether the folder was removed after it was opened.
    bool Removed() const;

    // The name of the new file a write of name uses: hidden, made of name and a random part.
    static QString TemporaryName(const QString& name);
    // The name whose write entry is the new file of, when entry is such a name.
    static std::optional<QString> TemporaryTarget(const QString& entry);

private:
    FolderHandle(int descriptor, QString path) : descriptor_(descriptor), path_(std::move(path)) {}

    // Removes the regular files that writes of name cut off before their rename left behind.
    void RemoveCutOffWrites(const QString& name) const;

    int descriptor_ = -1;
    QString path_; // as it was opened, for naming files in lines on standard error only
};

// The file at path, read through a handle of the folder that holds it, opened by its path
// (links on the way to it followed, as on the way to any folder): FolderHandle::Read of the
// path's last part, so a link there reads as missing. A folder that cannot be opened reads as
// a missing file.
CappedFile ReadFileInItsFolder(const QString& path, qint64 maxBytes);

} // namespace corvana
