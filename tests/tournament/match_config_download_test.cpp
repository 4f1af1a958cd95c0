// The configuration file's local name, the check of a local copy and the download against the
// stand-in web site on loopback: only a body with the expected MD5 replaces the old file.
#include "controls/kit/manual_timer_driver.h"
#include "net/fetch_service.h"
#include "platform/fault_trap.h"
#include "platform/folder_handle.h"
#include "platform/lobby_link.h"
#include "platform/md5.h"
#include "support/signal_waiter.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "tournament/match_config.h"
#include "tournament/match_config_download.h"
#include "tournament/match_config_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace corvana {
namespace {

using test::WaitUntil;

const QByteArray kConfig = test::StandInTournament::ConfigFile();
// SetUp writes these bytes to the local file first, so a refused download shows as a file that
// still holds exactly kOld.
const QByteArray kOld = "<config>old</config>";
// A shell script that also reads as XML, and XML nested past any configuration's depth.
const QByteArray kScript = "#!/bin/sh\necho replaced\n<config/>\n";
// These are 20000 opening tags and 20000 closing ones, so the XML is well formed but deeply
// nested. Its own MD5 is passed in the download test, so only the parser's refusal can keep it
// out.
const QByteArray kDeep = QByteArray("<a>").repeated(20000) + QByteArray("</a>").repeated(20000);

// An unopenable or missing file reads as an empty array, which equals neither kConfig nor kOld, so
// an absent file fails either expectation.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here returns only from this helper, and the calling test carries on with the
// failure recorded.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The name comes from the address's last segment, but only letters, digits, ".", "_" and "-"
// of it, and always with the ending ".xml": whatever the server names, the file lies in the
// configuration's own folder and is never hidden.
TEST(MatchFileName, IsDerivedFromTheLastSegmentAndAlwaysAnXmlFile) {
    const struct {
        const char* url;
        std::optional<QString> name;
    } cases[] = {
        {"http://cfg.example/rooms/match.xml", QStringLiteral("match.xml")},
        {"http://cfg.example/rooms/MATCH.XML", QStringLiteral("MATCH.XML")},
        {"match.xml", QStringLiteral("match.xml")},
        {"http://cfg.example/corvana", QStringLiteral("corvana.xml")},
        {"http://cfg.example/userinfo.ini", QStringLiteral("userinfo.ini.xml")},
        {" http://cfg.example/ 比赛 配置.xml ", QStringLiteral("_____.xml")},
        {"http://cfg.example/a%2F..%2Fweb.ini", QStringLiteral("a_2F.._2Fweb.ini.xml")},
        {"http://cfg.example/a\\..\\..\\up.xml", QStringLiteral("up.xml")},
        {"http://cfg.example/c:match.xml", QStringLiteral("c_match.xml")},
        {"http://cfg.example/x$(reboot)", QStringLiteral("x__reboot_.xml")},
        {"http://cfg.example/rooms/", std::nullopt},
        {"http://cfg.example/rooms/  ", std::nullopt},
        {"http://cfg.example/..", std::nullopt},
        {"http://cfg.example/.", std::nullopt},
        {"http://cfg.example/.hidden.xml", std::nullopt},
        {"http://cfg.example/a\\..", std::nullopt},
        {"", std::nullopt},
    };
    // Streaming the address makes a failing row name itself in the output.
    for (const auto& c : cases)
        EXPECT_EQ(MatchFileName(QString::fromUtf8(c.url)), c.name) << c.url;
}

// Every name a download is stored under counts against the folder's bound, at each length around
// the longest and with or without the ".xml" of the address: a name the bound did not count
// would let a server fill the disk with configurations that are never trimmed. Up to 64
// characters before the ".xml" are taken.
TEST(MatchFileName, EveryNameGivenCountsAgainstTheFoldersBound) {
    QTemporaryDir dir;
    QString error;
    const std::optional<FolderHandle> folder = FolderHandle::Open(dir.path(), &error);
    ASSERT_TRUE(folder) << error.toStdString();
    const struct {
        char16_t letter;
        const char* ending;
    } shapes[] = {{u'a', ""}, {u'b', ".xml"}, {u'c', ".XML"}};
    // The range 56..70 straddles the 64-character limit. Lengths 56..64 give 27 accepted names and
    // 65..70 give 18 refused ones.
    for (int length = 56; length <= 70; ++length) {
        for (const auto& shape : shapes) {
            const QString segment = QString(length, shape.letter) + QLatin1String(shape.ending);
            SCOPED_TRACE(segment.toStdString());
            const std::optional<QString> name =
                MatchFileName(QStringLiteral("http://cfg.example/rooms/") + segment);
            // The count is of the characters before the ending. So 64 "b"s plus ".xml" are
            // accepted, while 65 "a"s without an ending are refused.
            ASSERT_EQ(name.has_value(), length <= 64);
            if (!name)
                continue;
            ASSERT_TRUE(folder->Replace(*name, kConfig, &error)) << error.toStdString();
            // The trim is called after every store with the name just stored. The listing is then
            // checked each time, not only at the end.
            TrimMatchConfigFolder(*folder, *name);
            EXPECT_LE(folder->List().size(), static_cast<size_t>(kMaxStoredMatchConfigs));
        }
    }
}

// The MD5 of 4 GiB of zero bytes.
constexpr char kMd5Of4GiBOfZeros[] = "c9a5a6878d97b48cc965c1e41859f034";

TEST(LocalConfigMatches, ComparesTheFilesMd5WithoutCase) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("match.xml"));
    WriteFile(path, kConfig);
    // GetMd5OfBytes takes a length and the bytes and yields the hex digest that LocalConfigMatches
    // compares against.
    const QString md5 = GetMd5OfBytes(kConfig.size(), kConfig);
    // This is exactly kMaxMatchConfigBytes of spaces. Its row expects a match, so a file of
    // exactly the cap is still read.
    const QByteArray atTheCap(kMaxMatchConfigBytes, ' ');
    const QString capped = dir.filePath(QStringLiteral("capped.xml"));
    WriteFile(capped, atTheCap);
    // Sparse: it takes no room on the disk, but reading it whole takes many seconds.
    const QString huge = dir.filePath(QStringLiteral("huge.xml"));
    QFile hugeFile(huge);
    // The file is resized to 4 << 30 = 4294967296 bytes. Its row supplies the true digest of that
    // many zeros yet expects no match, so a file over the cap never matches.
    ASSERT_TRUE(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(qint64{4} << 30));
    hugeFile.close();
    const QString linked = dir.filePath(QStringLiteral("linked.xml"));
    ASSERT_TRUE(QFile::link(path, linked));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
    const QString pipe = dir.filePath(QStringLiteral("pipe.xml"));
    // Opening a FIFO for reading blocks until a writer appears. The pipe row would therefore hang
    // the test if Read waited on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        const char* name;
        QString path;
        QString md5;
        bool matches;
    } cases[] = {
        {"lowercase", path, md5, true},
        {"uppercase", path, md5.toUpper(), true},
        {"another digest", path, GetMd5OfBytes(kOld.size(), kOld), false},
        {"no digest", path, {}, false},
        {"no file", dir.filePath(QStringLiteral("absent.xml")), md5, false},
        {"a folder", dir.filePath(QStringLiteral("folder.xml")), GetMd5OfBytes(0, {}), false},
        {"a file at the cap", capped, GetMd5OfBytes(atTheCap.size(), atTheCap), true},
        {"a file of 4 GiB, not read", huge, QString::fromLatin1(kMd5Of4GiBOfZeros), false},
        {"a link, not followed", linked, md5, false},
        {"a pipe, not waited on", pipe, GetMd5OfBytes(0, {}), false},
    };
    QString error;
    const std::optional<FolderHandle> folder = FolderHandle::Open(dir.path(), &error);
    ASSERT_TRUE(folder) << error.toStdString();
    for (const auto& c : cases) {
        // The read goes through the folder handle by file name alone, so the link, folder and pipe
        // rows exercise how the handle treats those entries.
        const CappedFile stored = folder->Read(QFileInfo(c.path).fileName(), kMaxMatchConfigBytes);
        EXPECT_EQ(LocalConfigMatches(stored, c.md5), c.matches) << c.name;
    }
}

// The members are built in declaration order. So path follows dataDir and kName, site follows
// siteDir, trap follows lobby, fetch follows trap and driver, and download follows fetch, folder
// and trap.
class MatchConfigDownloadTest : public testing::Test {
protected:
    void SetUp() override {
        // isValid is false when a temporary folder could not be made.
        ASSERT_TRUE(siteDir.isValid() && lobbyDir.isValid() && dataDir.isValid());
        site.AddFile(QStringLiteral("cfg/match.xml"), kConfig);
        site.AddFile(QStringLiteral("cfg/script.xml"), kScript);
        site.AddFile(QStringLiteral("cfg/deep.xml"), kDeep);
        ASSERT_TRUE(site.Listen());
        // Every Finished signal is appended. The tests expect exactly one entry per run, so a
        // second emission for one download would show.
        QObject::connect(&download, &MatchConfigDownload::Finished,
                         [this](bool stored) { results.push_back(stored); });
        // This makes the match-config folder so that the old file can be written into it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        WriteFile(path, kOld);
    }

    // Starts a download from a loopback peer that takes the request and never answers.
    void StartSilent(QTcpServer& silent) {
        // Listening on loopback with no port picks a free one. The server never takes or answers
        // the connection.
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        download.Start(
            QUrl(QStringLiteral("http://127.0.0.1:%1/match.xml").arg(silent.serverPort())), kName,
            configMd5);
    }

    // Starts a download and waits for its end; false when none came.
    bool Run(const QUrl& url, const QString& md5) {
        download.Start(url, kName, md5);
        // Callers that reuse the fixture must clear results first, or the wait ends at once on an
        // earlier result.
        return WaitUntil([&] { return !results.empty(); });
    }

    const QString configMd5 = GetMd5OfBytes(kConfig.size(), kConfig);
    QTemporaryDir siteDir;
    QTemporaryDir lobbyDir;
    QTemporaryDir dataDir;
    const QString kName = QStringLiteral("match.xml");
    const QString path = dataDir.filePath(QStringLiteral("match-config/") + kName);
    test::WebSite site{siteDir.path()};
    LobbyLink lobby{lobbyDir.path()};
    FaultTrap trap{lobby};
    ManualClock clock;
    // Timers advance only when a test calls driver.Advance, so the timeout tests need not wait the
    // real timeout.
    ManualTimerDriver driver{clock};
    FetchService fetch{trap, &driver};
    MatchConfigFolder folder{dataDir.path()};
    MatchConfigDownload download{fetch, folder, trap};
    std::vector<bool> results;
};

TEST_F(MatchConfigDownloadTest, OnlyTheExpectedBytesReplaceTheFile) {
    const struct {
        const char* name;
        QString file;
        QString md5;
        bool stored;
    } cases[] = {
        {"wrong digest", QStringLiteral("cfg/match.xml"), GetMd5OfBytes(kOld.size(), kOld), false},
        {"the digest of no configuration", QStringLiteral("cfg/script.xml"),
         GetMd5OfBytes(kScript.size(), kScript), false},
        {"the digest of XML nested too deep", QStringLiteral("cfg/deep.xml"),
         GetMd5OfBytes(kDeep.size(), kDeep), false},
        {"not found", QStringLiteral("cfg/absent.xml"), configMd5, false},
        {"digest in capitals", QStringLiteral("cfg/match.xml"), configMd5.toUpper(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This clearing is what makes Run wait for this row's own result.
        results.clear();
        ASSERT_TRUE(Run(site.Url(c.file), c.md5));
        EXPECT_EQ(results, std::vector<bool>{c.stored});
        // Refused rows leave kOld in place, so the storing row must come last. Placed earlier, it
        // would leave kConfig behind and the later rows' kOld expectation would fail.
        EXPECT_EQ(ReadFile(path), c.stored ? kConfig : kOld);
        EXPECT_FALSE(download.Running());
    }
}

TEST_F(MatchConfigDownloadTest, TheConfigurationsFolderIsMadeWhenMissing) {
    // This removes the match-config folder that SetUp made, along with the old file in it.
    ASSERT_TRUE(QDir(QFileInfo(path).path()).removeRecursively());
    ASSERT_TRUE(Run(site.Url(QStringLiteral("cfg/match.xml")), configMd5));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ReadFile(path), kConfig);
}

TEST_F(MatchConfigDownloadTest, OnlyWebAddressesAreAsked) {
    const int before = site.Requests();
    ASSERT_TRUE(Run(QUrl(QStringLiteral("file://") + siteDir.filePath(QStringLiteral("x.xml"))),
                    configMd5));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(site.Requests(), before);
    EXPECT_EQ(ReadFile(path), kOld);
}

TEST_F(MatchConfigDownloadTest, ASilentSiteTimesOutAndTheOldFileStays) {
    QTcpServer silent;
    StartSilent(silent);
    // Waiting until the request has reached the peer means the clock is advanced during a download
    // that is truly in flight.
    ASSERT_TRUE(WaitUntil([&] { return silent.hasPendingConnections(); }));
    driver.Advance(MatchConfigDownload::kTimeoutMs);
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(ReadFile(path), kOld);
}

TEST_F(MatchConfigDownloadTest, ANewStartDropsTheRunningDownload) {
    QTcpServer silent;
    StartSilent(silent);
    // Run starts the second download while the silent one is still pending, and returns once the
    // first result arrives.
    ASSERT_TRUE(Run(site.Url(QStringLiteral("cfg/match.xml")), configMd5));
    // If the dropped download's timer were still armed, this advance would append a second false.
    driver.Advance(MatchConfigDownload::kTimeoutMs);
    // The predicate is never true, so the wait runs to its limit of 100 with the event loop
    // turning. This gives any late signal from the dropped download time to arrive.
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ReadFile(path), kConfig);
}

} // namespace
} // namespace corvana
