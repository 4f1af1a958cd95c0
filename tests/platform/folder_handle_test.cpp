// A folder used through the opening it was held by: what lies in it is never followed, a folder
// in it is never removed, a rename of the folder takes its writes along, and the new file of a
// write that was cut off goes with the next write of the same file.
#include "platform/folder_handle.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace corvana {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unread>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// Every entry of folder with its kind as lstat sees it, and a file's bytes.
std::map<QString, QByteArray> EntriesOf(const QString& folder) {
    std::map<QString, QByteArray> entries;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = QDir(folder).filePath(name);
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        entries[name] = S_ISLNK(info.st_mode)   ? QByteArray("<link>")
                        : S_ISDIR(info.st_mode) ? QByteArray("<folder>")
                                                : ReadFile(path);
    }
    return entries;
}

FolderHandle Opened(const QString& path) {
    QString error;
    std::optional<FolderHandle> folder = FolderHandle::Open(path, &error);
    if (!folder)
        ADD_FAILURE() << path.toStdString() << ": " << error.toStdString();
    return std::move(*folder);
}

class FolderHandleTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("held")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("elsewhere/inner")));
        WriteFile(Path("elsewhere/victim"), "the victim's bytes");
        WriteFile(Path("elsewhere/inner/deeper"), "deeper bytes");
    }

    QString Path(const char* relative) const { return dir.filePath(QLatin1String(relative)); }

    QTemporaryDir dir;
};

TEST_F(FolderHandleTest, NothingInTheFolderIsFollowedAndNoFolderIsRemoved) {
    const FolderHandle folder = Opened(Path("held"));
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("held/to-a-folder")));
    ASSERT_TRUE(QFile::link(Path("elsewhere/victim"), Path("held/to-a-file")));
    ASSERT_TRUE(QDir().mkpath(Path("held/planted/inner")));
    WriteFile(Path("held/planted/inner/kept"), "kept");
    WriteFile(Path("held/plain"), "plain bytes");
    const QString likeANewFile = FolderHandle::TemporaryName(QStringLiteral("plain"));
    ASSERT_TRUE(QDir(Path("held")).mkdir(likeANewFile));
    const std::map<QString, QByteArray> elsewhere = EntriesOf(Path("elsewhere"));

    QString error;
    EXPECT_FALSE(folder.Subfolder(QStringLiteral("to-a-folder"), &error)) << "a link is refused";
    EXPECT_FALSE(folder.Subfolder(QStringLiteral("plain"), &error)) << "a file is refused";
    EXPECT_TRUE(folder.Subfolder(QStringLiteral("planted"), &error));
    EXPECT_EQ(folder.Read(QStringLiteral("to-a-file"), 1024).status, CappedRead::Link);
    EXPECT_EQ(folder.Read(QStringLiteral("nothing-here"), 1024).status, CappedRead::Missing);
    EXPECT_EQ(folder.Read(QStringLiteral("plain"), 1024).bytes, "plain bytes");

    std::map<QString, EntryKind> kinds;
    for (const FolderEntry& entry : folder.List())
        kinds[entry.name] = entry.kind;
    EXPECT_EQ(kinds, (std::map<QString, EntryKind>{{"to-a-folder", EntryKind::Link},
                                                   {"to-a-file", EntryKind::Link},
                                                   {"planted", EntryKind::Folder},
                                                   {likeANewFile, EntryKind::Folder},
                                                   {"plain", EntryKind::File}}));

    EXPECT_FALSE(folder.RemoveFile(QStringLiteral("planted")));
    EXPECT_TRUE(folder.RemoveFile(QStringLiteral("to-a-folder")));
    ASSERT_TRUE(folder.Replace(QStringLiteral("to-a-file"), "new bytes", &error))
        << error.toStdString();
    EXPECT_FALSE(folder.Replace(QStringLiteral("planted"), "new bytes", &error));
    ASSERT_TRUE(folder.Replace(QStringLiteral("plain"), "plain again", &error));

    EXPECT_EQ(EntriesOf(Path("elsewhere")), elsewhere);
    EXPECT_EQ(ReadFile(Path("elsewhere/inner/deeper")), "deeper bytes");
    EXPECT_EQ(EntriesOf(Path("held")), (std::map<QString, QByteArray>{{"to-a-file", "new bytes"},
                                                                      {"planted", "<folder>"},
                                                                      {likeANewFile, "<folder>"},
                                                                      {"plain", "plain again"}}));
    EXPECT_EQ(ReadFile(Path("held/planted/inner/kept")), "kept");
}

// Whoever renames the folder and puts a link in its place sends nothing through the link: the
// folder held stays the one written, wherever it went; a removed one takes nothing new.
TEST_F(FolderHandleTest, TheFolderHeldStaysTheOneUsed) {
    const FolderHandle folder = Opened(Path("held"));
    const std::map<QString, QByteArray> elsewhere = EntriesOf(Path("elsewhere"));
    ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("held"), QStringLiteral("moved")));
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("held")));
    QString error;
    EXPECT_TRUE(folder.Replace(QStringLiteral("victim"), "written", &error));
    EXPECT_EQ(ReadFile(Path("moved/victim")), "written");
    EXPECT_EQ(folder.Read(QStringLiteral("victim"), 1024).bytes, "written");
    EXPECT_FALSE(folder.Removed());

    ASSERT_TRUE(QDir(Path("moved")).removeRecursively());
    EXPECT_TRUE(folder.Removed());
    EXPECT_FALSE(folder.Replace(QStringLiteral("victim"), "again", &error));
    EXPECT_EQ(EntriesOf(Path("elsewhere")), elsewhere);
}

// A name is one entry of the folder, never a path: a name that would lead through another
// folder (a link among them) or up, that a NUL would cut short, or that names the folder itself
// or its parent is refused by every use, and nothing is read, made, written or removed.
TEST_F(FolderHandleTest, ANameThatIsNoSingleEntryIsRefused) {
    const FolderHandle folder = Opened(Path("held"));
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("held/to-a-folder")));
    WriteFile(Path("held/plain"), "plain bytes");
    const std::map<QString, QByteArray> elsewhere = EntriesOf(Path("elsewhere"));
    const std::map<QString, QByteArray> held = EntriesOf(Path("held"));
    const QString names[] = {
        QString(),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("to-a-folder/victim"),
        QStringLiteral("to-a-folder/inner"),
        QStringLiteral("../elsewhere/victim"),
        QStringLiteral("plain/"),
        QStringLiteral("plain") + QChar(u'\0') + QStringLiteral("cut"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        EXPECT_FALSE(folder.Subfolder(name, &error));
        EXPECT_NE(folder.Read(name, 1024).status, CappedRead::Read);
        EXPECT_FALSE(folder.Replace(name, "new bytes", &error));
        EXPECT_FALSE(folder.RemoveFile(name));
        EXPECT_EQ(EntriesOf(Path("elsewhere")), elsewhere);
        EXPECT_EQ(ReadFile(Path("elsewhere/inner/deeper")), "deeper bytes");
        EXPECT_EQ(EntriesOf(Path("held")), held);
    }
}

// A file replaced keeps its permissions, however few: a private file stays private, one the
// player shares stays shared.
TEST_F(FolderHandleTest, AReplacedFileKeepsItsPermissions) {
    const FolderHandle folder = Opened(Path("held"));
    const QByteArray path = QFile::encodeName(Path("held/kept"));
    for (const mode_t mode : {0600, 0640, 0604, 0666, 0400}) {
        SCOPED_TRACE(mode);
        QFile::remove(Path("held/kept"));
        WriteFile(Path("held/kept"), "old bytes");
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        QString error;
        ASSERT_TRUE(folder.Replace(QStringLiteral("kept"), "new bytes", &error))
            << error.toStdString();
        struct stat info {};
        ASSERT_EQ(::lstat(path.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(ReadFile(Path("held/kept")), "new bytes");
    }
}

using Writer = std::function<void(const QString& path, const QString& value)>;

// Runs a write of a large value to path in a child process whose files may not grow past
// 4 KiB: the signal of the file size limit ends it inside the write, before its rename. The
// names that were not in the folder before.
std::vector<QString> CutOffWrite(const Writer& write, const QString& path) {
    const QString folder = QFileInfo(path).path();
    const std::map<QString, QByteArray> before = EntriesOf(folder);
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit smallFiles{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &smallFiles);
        write(path, QString(64 * 1024, u'x'));
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    std::vector<QString> added;
    for (const auto& [name, bytes] : EntriesOf(folder)) {
        if (!before.contains(name))
            added.push_back(name);
    }
    return added;
}

// A write cut off before its rename leaves its new file behind; the next write of the same file
// removes it, and leaves alone what a cut-off write of another file left and a look-alike of
// the player's.
TEST(CutOffWrite, ItsNewFileGoesWithTheNextWriteOfTheSameFile) {
    const struct {
        const char* name;
        const char* file;
        const char* other;
        Writer write;
    } writers[] = {
        {"a downloaded file", "7.gif", "8.gif",
         [](const QString& path, const QString& value) {
             const QFileInfo file(path);
             QString error;
             FolderHandle::Open(file.path(), &error)
                 ->Replace(file.fileName(), value.toUtf8(), &error);
         }},
        {"the hand history", "info.qx", "userinfo.ini",
         [](const QString& path, const QString& value) {
             classIniFile(path, 1 << 20)
                 .WriteIniKey(QStringLiteral("s"), QStringLiteral("k"), value);
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(writer.file));
        const QString other = dir.filePath(QLatin1String(writer.other));
        writer.write(path, QStringLiteral("first"));
        writer.write(other, QStringLiteral("first"));
        const QByteArray first = ReadFile(path);
        WriteFile(path + QStringLiteral(".backup"), "the player's copy");
        const std::vector<QString> othersLeft = CutOffWrite(writer.write, other);
        const std::vector<QString> left = CutOffWrite(writer.write, path);
        EXPECT_EQ(ReadFile(path), first);
        EXPECT_EQ(left.size(), 1U) << "the cut-off write left its new file";
        EXPECT_EQ(othersLeft.size(), 1U) << "the other file's cut-off write left its new file";
        const std::map<QString, QByteArray> before = EntriesOf(dir.path());

        writer.write(path, QStringLiteral("second"));
        std::map<QString, QByteArray> after = before;
        for (const QString& name : left)
            after.erase(name);
        after[QLatin1String(writer.file)] = ReadFile(path);
        EXPECT_NE(ReadFile(path), first);
        EXPECT_EQ(EntriesOf(dir.path()), after);
    }
}

} // namespace
} // namespace corvana
