// Every file the client reads whole, as it is found on the disk: whole, filled up to its cap,
// one byte over the cap, cut off part-way, missing, a link, and something that is no file: a
// folder, a pipe no one writes to and a device that never ends. A file over its cap and what is
// no file are treated as a missing one, with a line on standard error naming it, and so is a
// link where a file of the program's or the data folder is read, so that nothing a link there
// names is read; a file cut off is read as its format reads a broken file; none can make the
// client wait, or hold or parse more than the cap.
#include "chat/phrase_book.h"
#include "platform/folder_handle.h"
#include "platform/text_codec.h"
#include "platform/wave_file.h"
#include "rules/settle/hand_record.h"
#include "settings/rules_text.h"
#include "shop/goods_catalogue.h"
#include "shop/goods_picture.h"
#include "shop/user_chip.h"
#include "shop/web_settings.h"
#include "support/captured_log.h"
#include "support/qt_printers.h"
#include "support/table_server/goods_pictures.h"
#include "support/table_server/stand_in_tournament.h"
#include "tournament/match_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvana {
namespace {

// What the client made of the file at path, as a short text a case can expect.
using Reading = std::function<QString(const QString& path)>;

struct FileKind {
    const char* file;
    qint64 cap;
    QByteArray whole; // a real file of the kind
    // n bytes the format reads past, to fill a file up to a size.
    std::function<QByteArray(qint64 n)> filler;
    qsizetype cutAt; // where the file is cut off
    Reading read;
    QString wholeReads;
    QString cutReads;
    QString missingReads;
    // Read through a handle of its folder: a link there is not followed and reads as missing.
    // The files of the program's folder are, since that is the data folder when it is writable.
    bool followsNoLink;
};

QByteArray IniFiller(qint64 n) {
    return "\r\n;" + QByteArray(n - 3, 'x'); // a line without "=" is no key
}

QByteArray XmlFiller(qint64 n) {
    return "<!--" + QByteArray(n - 7, 'x') + "-->";
}

QString StakeOfAnn(const QString& path) {
    return QString::number(GetUserChip(path, QStringLiteral("ann")));
}

QString WebSite(const QString& path) {
    const std::optional<WebSettings> settings = ReadWebSettings(path);
    return settings ? settings->site : QStringLiteral("no pages");
}

QString Phrases(const QString& path) {
    PhraseBook book(path);
    return book.Lines(PhraseList::List1).join(u'|') + u'/' +
           book.Lines(PhraseList::List2).join(u'|');
}

QString FirstRulesLine(const QString& path) {
    return ReadRulesText(path).section(u'\n', 0, 0);
}

QString StoredHand(const QString& path) {
    SheetLists lists;
    const bool whole = HandHistory(path).LoadHandRecord(1, lists, HandMarkTable{}, 1).has_value();
    QStringList read;
    for (const QStringList& list : lists)
        read << list.join(u'|');
    return (whole ? QStringLiteral("whole: ") : QStringLiteral("part: ")) + read.join(u'/');
}

QString Catalogue(const QString& path) {
    QTemporaryDir game;
    GoodsState goods;
    InitGoodsPic(goods, game.path(), 1);
    goods.GoodsXmlPath = path;
    return GetAllGoods(goods, 1) ? QStringLiteral("%1 goods").arg(goods.GoodsNum())
                                 : QStringLiteral("refused");
}

// As the client reads its stored copy: through the configuration folder's handle.
QString Configuration(const QString& path) {
    const QFileInfo file(path);
    QString error;
    const std::optional<FolderHandle> folder = FolderHandle::Open(file.path(), &error);
    const CappedFile stored =
        folder ? folder->Read(file.fileName(), kMaxMatchConfigBytes) : CappedFile{};
    const std::optional<MatchConfigFile> config =
        stored.Read() ? ReadMatchConfig(stored.bytes) : std::nullopt;
    return config ? QStringLiteral("%1 definitions").arg(config->Defs.size())
                  : QStringLiteral("refused");
}

QString Picture(const QString& path) {
    const QImage picture = LoadGoodsPictureFile(path);
    return picture.isNull() ? QStringLiteral("no picture")
                            : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
}

QString Sound(const QString& path) {
    const std::optional<WaveData> wave = ReadWaveFile(path);
    return wave ? QStringLiteral("%1 frames").arg(wave->samples.size() / wave->bytesPerFrame())
                : QStringLiteral("no sound");
}

QByteArray StoredHandFile(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("hand.qx"));
    SheetLists lists;
    for (int j = 0; j < kSheetLists; ++j)
        lists[j] = QStringList{QStringLiteral("第%1行").arg(j), QStringLiteral("末")};
    HandHistory(path).SaveHandRecord(1, SheetNames{}, lists);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray GameCatalogue() {
    QFile file(QStringLiteral(GAME_FOLDER "/site1/iteminfo.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<FileKind> Kinds(const QString& folder) {
    const QByteArray stakes = "[user]\r\nnum=1\r\nusername1=ann\r\nchip1=7\r\n";
    const QByteArray web = "[web]\r\nsite=http://127.0.0.1:8931\r\nsalt=qvrmtkxe\r\n";
    const QByteArray phrases =
        ToGbk(u"[Phrase1]\r\nnum=2\r\n1=你好\r\n2=再见\r\n[Phrase2]\r\nnum=1\r\n1=加油\r\n");
    const QByteArray rules = ToGbk(u"牌点：5为5分\r\n10和K各10分\r\n");
    const QByteArray hand = StoredHandFile(folder);
    const QByteArray catalogue = GameCatalogue();
    const QByteArray config = test::StandInTournament::ConfigFile();
    const QByteArray picture = test::GoodsPictureGif(0);
    const QString side = QString::number(test::kGoodsPictureSide);
    WaveData melody;
    melody.samples = QByteArray(2 * 1000, '\x11');
    const QByteArray sound = SerializeWave(melody);
    return {
        {"userinfo.ini", kMaxStakeFileBytes, stakes, IniFiller, stakes.indexOf("chip1") + 3,
         StakeOfAnn, "7", "1", "1", true},
        {"web.ini", kMaxWebSettingsBytes, web, IniFiller, web.indexOf("salt=") + 9, WebSite,
         "http://127.0.0.1:8931", "no pages", "no pages", true},
        {"chat.ini", PhraseBook::kMaxFileBytes, phrases, IniFiller, phrases.indexOf(ToGbk(u"见")),
         Phrases, "你好|再见/加油", "你好|再/", "/", true},
        {"rule.ini", kMaxRulesBytes, rules,
         [](qint64 n) { return "\r\n" + QByteArray(n - 2, 'x'); }, rules.indexOf(ToGbk(u"：")),
         FirstRulesLine, "牌点：5为5分", "牌点", "", true},
        {"info.qx", kMaxHandHistoryBytes, hand, IniFiller, hand.indexOf("count( 7 )"), StoredHand,
         "whole: 第0行|末/第1行|末/第2行|末/第3行|末/第4行|末/第5行|末/第6行|末/第7行|末",
         "part: 第0行|末/第1行|末/第2行|末/第3行|末/第4行|末/第5行|末/第6行|末/", "part: ///////",
         true},
        {"iteminfo.xml", kMaxCatalogueBytes, catalogue, XmlFiller, catalogue.size() / 2, Catalogue,
         "4 goods", "refused", "refused", false},
        {"match_cfg.xml", kMaxMatchConfigBytes, config, XmlFiller, config.size() - 10,
         Configuration, "3 definitions", "refused", "refused", true},
        {"coins.gif", kMaxGoodsPictureBytes, picture, [](qint64 n) { return QByteArray(n, '\0'); },
         picture.size() / 2, Picture, side + u'x' + side, "no picture", "no picture", false},
        {"majiang.wav", kMaxWaveFileBytes, sound, [](qint64 n) { return QByteArray(n, '\0'); },
         sound.size() / 2, Sound, "1000 frames", "no sound", "no sound", false},
    };
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        << path.toStdString();
}

// What a case puts where the file belongs.
enum class Plant { Nothing, Bytes, LinkToBytes, Folder, Pipe, EndlessDevice };

// Where a link a case plants names a file: a private file of the player's, elsewhere.
QString LinkedFile(const QString& path) {
    return path + QStringLiteral(".private");
}

void PlantAt(const QString& path, Plant plant, const QByteArray& bytes) {
    switch (plant) {
    case Plant::Nothing:
        break;
    case Plant::Bytes:
        WriteFile(path, bytes);
        break;
    case Plant::LinkToBytes:
        WriteFile(LinkedFile(path), bytes);
        ASSERT_TRUE(QFile::link(LinkedFile(path), path));
        break;
    case Plant::Folder:
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner")));
        break;
    case Plant::Pipe:
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Plant::EndlessDevice:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    }
}

void RemovePlanted(const QString& path) {
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        ::unlink(QFile::encodeName(path).constData());
    ::unlink(QFile::encodeName(LinkedFile(path)).constData());
}

// Runs what the client does with the file at path. When it still waits after ten seconds
// (a pipe opened to read waits for someone to write), the case fails, and opening the pipe's
// other end, as often as the step opens the pipe again, lets it go on, so that the other cases
// still run.
template <typename Result>
Result WithoutWaiting(std::function<Result()> step, const QString& path) {
    std::future<Result> running = std::async(std::launch::async, std::move(step));
    if (running.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the client waits on " << path.toStdString();
        while (running.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout) {
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
    }
    return running.get();
}

TEST(FileCaps, EachFileIsReadWholeUpToItsCapAndAsMissingBeyond) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const FileKind& kind : Kinds(folder.path())) {
        ASSERT_FALSE(kind.whole.isEmpty()) << kind.file;
        const QString path = folder.filePath(QLatin1String(kind.file));
        const qint64 fill = kind.cap - kind.whole.size();
        const QString tooLarge = QStringLiteral(" holds more than");
        const QString noFile = QStringLiteral(" is no regular file");
        const QString aLink = QStringLiteral(" is a link");
        const struct {
            const char* name;
            Plant plant;
            QByteArray bytes;
            QString reads;
            QString noted; // what standard error says after the path; empty: nothing
        } cases[] = {
            {"whole", Plant::Bytes, kind.whole, kind.wholeReads, {}},
            {"filled to the cap",
             Plant::Bytes,
             kind.whole + kind.filler(fill),
             kind.wholeReads,
             {}},
            {"one byte over the cap", Plant::Bytes, kind.whole + kind.filler(fill + 1),
             kind.missingReads, tooLarge},
            {"cut off", Plant::Bytes, kind.whole.left(kind.cutAt), kind.cutReads, {}},
            {"missing", Plant::Nothing, {}, kind.missingReads, {}},
            {"a link to a whole file", Plant::LinkToBytes, kind.whole,
             kind.followsNoLink ? kind.missingReads : kind.wholeReads,
             kind.followsNoLink ? aLink : QString()},
            {"a folder", Plant::Folder, {}, kind.missingReads, noFile},
            {"a pipe", Plant::Pipe, {}, kind.missingReads, noFile},
            {"a link to an endless device",
             Plant::EndlessDevice,
             {},
             kind.missingReads,
             kind.followsNoLink ? aLink : noFile},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.file) + ", " + c.name);
            RemovePlanted(path);
            PlantAt(path, c.plant, c.bytes);
            test::CapturedLog log;
            EXPECT_EQ(WithoutWaiting<QString>([&] { return kind.read(path); }, path), c.reads);
            for (const QString& note : {tooLarge, noFile, aLink})
                EXPECT_EQ(log.Holds(path + note), note == c.noted)
                    << log.Lines().join(u'\n').toStdString();
        }
        RemovePlanted(path);
    }
}

// A pipe where the saved stakes belong is not waited on when a stake is saved, and it is not
// replaced either: the client could not read it.
TEST(FileCaps, APipeIsNeitherWaitedOnNorReplaced) {
    QTemporaryDir folder;
    const QString stakeFile = folder.filePath(QStringLiteral("userinfo.ini"));
    PlantAt(stakeFile, Plant::Pipe, {});
    WithoutWaiting<bool>(
        [&] {
            SaveUserChip(stakeFile, QStringLiteral("bob"), 5);
            return true;
        },
        stakeFile);
    struct stat planted {};
    ASSERT_EQ(::lstat(QFile::encodeName(stakeFile).constData(), &planted), 0);
    EXPECT_TRUE(S_ISFIFO(planted.st_mode));
}

// A file over its cap is never written either: what the client could not read stays as it
// was, rather than being replaced by a file of one entry.
TEST(FileCaps, AFileOverItsCapIsNotWritten) {
    QTemporaryDir folder;
    const QByteArray stakes = "[user]\r\nnum=1\r\nusername1=ann\r\nchip1=7\r\n";
    const QByteArray oversized = stakes + IniFiller(kMaxStakeFileBytes);
    const QString stakeFile = folder.filePath(QStringLiteral("userinfo.ini"));
    WriteFile(stakeFile, oversized);
    const QString history = folder.filePath(QStringLiteral("info.qx"));
    const QByteArray full = "[juNum:1]\r\ncount( 0 )=0\r\n" + IniFiller(kMaxHandHistoryBytes);
    WriteFile(history, full);

    SaveUserChip(stakeFile, QStringLiteral("bob"), 5);
    HandHistory(history).SaveHandRecord(2, SheetNames{}, SheetLists{});

    QFile stakesAfter(stakeFile);
    ASSERT_TRUE(stakesAfter.open(QIODevice::ReadOnly));
    EXPECT_EQ(stakesAfter.readAll(), oversized);
    QFile historyAfter(history);
    ASSERT_TRUE(historyAfter.open(QIODevice::ReadOnly));
    EXPECT_EQ(historyAfter.readAll(), full);
}

// A folder that may be passed through but not read: the program's folder installed by another
// user with mode 0711, or one of the player's with 0311 or 0111. Each file in it reads as a read
// by its path reads it, whatever the client reads it through, and a stake saved is there after
// when the folder may be written, as a write by path would leave it.
struct PassOnlyFolder {
    const char* name;
    mode_t mode;
    bool readersOwn;         // the reader owns the folder, else another user does
    qint64 stakeAfterSaving; // 1 when the stake is not saved, as a stake never saved reads
};

void PrintTo(const PassOnlyFolder& folder, std::ostream* out) {
    *out << folder.name;
}

class PassOnlyFolderTest : public testing::TestWithParam<PassOnlyFolder> {};

// Root passes every folder, so a test running as root reads as this unprivileged user.
constexpr uid_t kReader = 65534;

QString ReadLine(const FileKind& kind, const QString& read) {
    return QString::fromLatin1(kind.file) + QStringLiteral(": ") + read + u'\n';
}

QString StakeLine(qint64 stake) {
    return QStringLiteral("bob's stake: %1").arg(stake);
}

// What the client makes of each kind's whole file in folder, and of a stake saved there, as
// read by a child process that runs as the reader: one line each.
QString ReadAsTheReader(const std::vector<FileKind>& kinds, const QString& folder) {
    int out[2];
    if (::pipe(out) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        ::close(out[0]);
        QString read;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kReader) != 0 || ::setuid(kReader) != 0)) {
            read = QStringLiteral("could not become user %1").arg(kReader);
        } else {
            for (const FileKind& kind : kinds)
                read += ReadLine(kind, kind.read(QDir(folder).filePath(QLatin1String(kind.file))));
            const QString stakes = QDir(folder).filePath(QStringLiteral("userinfo.ini"));
            SaveUserChip(stakes, QStringLiteral("bob"), 5);
            read += StakeLine(GetUserChip(stakes, QStringLiteral("bob")));
        }
        const QByteArray bytes = read.toUtf8();
        const bool written = ::write(out[1], bytes.constData(), bytes.size()) == bytes.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    QByteArray read;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        read.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return QString::fromUtf8(read);
}

TEST_P(PassOnlyFolderTest, EachFileReadsAsItsPathReads) {
    const PassOnlyFolder& param = GetParam();
    const bool root = ::geteuid() == 0;
    if (!param.readersOwn && !root)
        GTEST_SKIP() << "only root can give the folder to a user other than the one reading it";
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0711), 0);
    const QString folder = top.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const std::vector<FileKind> kinds = Kinds(folder);
    QString expected;
    for (const FileKind& kind : kinds) {
        const QString path = QDir(folder).filePath(QLatin1String(kind.file));
        WriteFile(path, kind.whole);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        expected += ReadLine(kind, kind.wholeReads);
    }
    expected += StakeLine(param.stakeAfterSaving);
    const QByteArray folderPath = QFile::encodeName(folder);
    if (root && param.readersOwn) {
        ASSERT_EQ(::chown(folderPath.constData(), kReader, kReader), 0);
    }
    ASSERT_EQ(::chmod(folderPath.constData(), param.mode), 0);

    EXPECT_EQ(ReadAsTheReader(kinds, folder), expected);
    ASSERT_EQ(::chmod(folderPath.constData(), 0700), 0); // so that the folder can be removed
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PassOnlyFolderTest,
    testing::Values(PassOnlyFolder{"another user's folder of mode 0711", 0711, false, 1},
                    PassOnlyFolder{"the reader's folder of mode 0311", 0311, true, 5},
                    PassOnlyFolder{"the reader's folder of mode 0111", 0111, true, 1}),
    [](const testing::TestParamInfo<PassOnlyFolder>& info) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", info.param.mode);
        return std::string("Mode") + mode + (info.param.readersOwn ? "ReadersOwn" : "AnotherUsers");
    });

} // namespace
} // namespace corvana
