#include "platform/folder_handle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvana {
namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr QLatin1String kTemporaryMark(".new-");
constexpr qsizetype kRandomLetters = 8;

// A handle holds its folder without reading it (O_PATH): what passes through the folder needs
// only the right to search it, as a path through it does; a listing opens it to read.
constexpr int kHeldFolder = O_PATH | O_DIRECTORY | O_CLOEXEC;

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether name is one entry of a folder: a "/" would make it a path through other folders
// (links among them), a NUL would end it early, and "." and ".." are folders of their own.
bool IsEntryName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(u'\0'));
}

QString NoEntry(const QString& name) {
    return QStringLiteral("\"%1\" is no single entry of a folder").arg(name);
}

// Calls found with the name of every entry but "." and "..", as the folder holds it. Only a
// listing needs the right to read the folder: it opens the folder for reading through a
// descriptor of its own, which a program started meanwhile does not inherit. A folder that may
// not be read lists nothing.
template <typename Found> void ForEachEntry(int descriptor, const Found& found) {
    const int listing = ::openat(descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* folder = ::fdopendir(listing);
    if (folder == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* read = ::readdir(folder)) {
        const QByteArrayView raw(read->d_name);
        if (raw != "." && raw != "..")
            found(read->d_name);
    }
    ::closedir(folder);
}

EntryKind KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    return EntryKind::Other;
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

std::optional<FolderHandle> FolderHandle::Open(const QString& path, QString* error) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), kHeldFolder);
    if (descriptor < 0) {
        *error = Reason(errno);
        return std::nullopt;
    }
    return FolderHandle(descriptor, path);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<FolderHandle> FolderHandle::Subfolder(const QString& name, QString* error) const {
    if (!IsEntryName(name)) {
        *error = NoEntry(name);
        return std::nullopt;
    }
    const QByteArray entry = QFile::encodeName(name);
    if (::mkdirat(descriptor_, entry.constData(), 0777) != 0 && errno != EEXIST) {
        *error = Reason(errno);
        return std::nullopt;
    }
    // O_NOFOLLOW keeps a link as the last part of the name a link, which O_DIRECTORY then
    // refuses as it refuses anything but a folder.
    const int descriptor = ::openat(descriptor_, entry.constData(), kHeldFolder | O_NOFOLLOW);
    if (descriptor < 0) {
        const int failure = errno;
        struct stat info {};
        const bool link =
            ::fstatat(descriptor_, entry.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(info.st_mode);
        *error = link ? QStringLiteral("a link lies there") : Reason(failure);
        return std::nullopt;
    }
    return FolderHandle(descriptor, QDir(path_).filePath(name));
}

bool FolderHandle::Replace(const QString& name, QByteArrayView bytes, QString* error) const {
    if (!IsEntryName(name)) {
        *error = NoEntry(name);
        return false;
    }
    RemoveCutOffWrites(name);
    const QByteArray target = QFile::encodeName(name);
    // The regular file replaced hands its permissions on. The new file is made private and only
    // then given them, so none but the player can open it on the way.
    struct stat old {};
    const std::optional<mode_t> kept =
        ::fstatat(descriptor_, target.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(old.st_mode)
            ? std::optional<mode_t>(old.st_mode & 0777)
            : std::nullopt;
    QByteArray temporary;
    int descriptor = -1;
    // O_EXCL opens nothing that is there already, a link to elsewhere included.
    for (int attempt = 0; attempt < 16 && descriptor < 0; ++attempt) {
        temporary = QFile::encodeName(TemporaryName(name));
        descriptor =
            ::openat(descriptor_, temporary.constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kept ? 0600 : 0666);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0) {
        *error = Reason(errno);
        return false;
    }
    bool replaced = (!kept || ::fchmod(descriptor, *kept) == 0) && WriteWhole(descriptor, bytes);
    int failure = errno;
    if (::close(descriptor) != 0 && replaced) {
        replaced = false;
        failure = errno;
    }
    // A rename puts the new file in the place of whatever the name held; it follows no link.
    if (replaced &&
        ::renameat(descriptor_, temporary.constData(), descriptor_, target.constData()) != 0) {
        replaced = false;
        failure = errno;
    }
    if (!replaced) {
        ::unlinkat(descriptor_, temporary.constData(), 0);
        *error = Reason(failure);
    }
    return replaced;
}

CappedFile FolderHandle::Read(const QString& name, qint64 maxBytes) const {
    if (!IsEntryName(name)) {
        qWarning("%s is no single entry of %s and is left unread", qUtf8Printable(name),
                 qUtf8Printable(path_));
        return {.status = CappedRead::NotAFile, .bytes = {}};
    }
    const QByteArray entry = QFile::encodeName(name);
    return ReadFoundCappedFile(
        QDir(path_).filePath(name), maxBytes,
        {.status =
             [&](struct stat& info) {
                 return ::fstatat(descriptor_, entry.constData(), &info, AT_SYMLINK_NOFOLLOW);
             },
         .open =
             [&](int flags) {
                 return ::openat(descriptor_, entry.constData(), flags | O_NOFOLLOW);
             }});
}

std::vector<FolderEntry> FolderHandle::List() const {
    std::vector<FolderEntry> entries;
    ForEachEntry(descriptor_, [&](const char* name) {
        struct stat info {};
        if (::fstatat(descriptor_, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return; // gone since it was listed
        entries.push_back(
            {.name = QFile::decodeName(name),
             .kind = KindOf(info.st_mode),
             .modifiedNs = qint64{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec});
    });
    return entries;
}

void FolderHandle::RemoveCutOffWrites(const QString& name) const {
    // Only an entry whose name starts as those of the new files of name do is looked at
    // further: a write costs no look at each thing the folder holds.
    const QByteArray start = QFile::encodeName(u'.' + name + kTemporaryMark);
    ForEachEntry(descriptor_, [&](const char* entry) {
        if (!QByteArrayView(entry).startsWith(start) ||
            TemporaryTarget(QFile::decodeName(entry)) != name)
            return;
        struct stat info {};
        if (::fstatat(descriptor_, entry, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(descriptor_, entry, 0);
    });
}

bool FolderHandle::RemoveFile(const QString& name) const {
    if (!IsEntryName(name))
        return false;
    // Without AT_REMOVEDIR a folder is refused, whatever took the name's place meanwhile.
    return ::unlinkat(descriptor_, QFile::encodeName(name).constData(), 0) == 0;
}

bool FolderHandle::Removed() const {
    struct stat info {};
    return ::fstat(descriptor_, &info) != 0 || info.st_nlink == 0;
}

QString FolderHandle::TemporaryName(const QString& name) {
    QString temporary = u'.' + name + kTemporaryMark;
    for (qsizetype i = 0; i < kRandomLetters; ++i)
        temporary +=
            QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters} - 1)]);
    return temporary;
}

std::optional<QString> FolderHandle::TemporaryTarget(const QString& entry) {
    const qsizetype tail = kTemporaryMark.size() + kRandomLetters;
    if (!entry.startsWith(u'.') || entry.size() <= 1 + tail)
        return std::nullopt;
    const QStringView end = QStringView(entry).last(tail);
    if (!end.startsWith(kTemporaryMark))
        return std::nullopt;
    for (const QChar c : end.sliced(kTemporaryMark.size())) {
        if (c.unicode() > 0x7f || !QByteArrayView(kLetters).contains(c.toLatin1()))
            return std::nullopt;
    }
    return entry.sliced(1, entry.size() - 1 - tail);
}

CappedFile ReadFileInItsFolder(const QString& path, qint64 maxBytes) {
    const QFileInfo file(path);
    QString error;
    const std::optional<FolderHandle> folder = FolderHandle::Open(file.path(), &error);
    return folder ? folder->Read(file.fileName(), maxBytes) : CappedFile{};
}

} // namespace corvana
