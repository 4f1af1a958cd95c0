// Where the configuration lands, whatever the server names, in the assembled client against a
// site on loopback that serves whatever is asked of it: the server chooses the address and the
// MD5, so it may name any file and pass the MD5 check with what it serves. None of the client's
// own files may change; the configuration lands in its own folder under the name the client
// derives, and the next start reads it back from there without a download.
#include "platform/md5.h"
#include "support/captured_log.h"
#include "support/goods_entries.h"
#include "support/table_fixture.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "tournament/match_config.h"
#include "tournament/match_config_download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace corvana::test {
namespace {

// A configuration that is a shell script too: the commands lie in an XML comment.
const QByteArray kPayload =
    StandInTournament::ConfigFile() + "<!--\necho the program was replaced\n-->\n";
const QString kFolder = QStringLiteral("match-config");

// The files beside the program that the client keeps, reads or runs.
const char* const kClientFiles[] = {"corvana",      "info.qx",  "web.ini",
                                    "userinfo.ini", "chat.ini", "rule.ini"};

using Snapshot = std::map<QString, QByteArray>;

// Every regular file directly in folder, with its bytes.
Snapshot FilesIn(const QString& folder) {
    Snapshot files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(entry.filePath());
        files[entry.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unread>";
    }
    return files;
}

QByteArray Md5Of(const QByteArray& bytes) {
    return GetMd5OfBytes(bytes.size(), bytes).toLatin1();
}

// The client as it starts, over a data folder that holds the client's files.
class StoredConfig : public TableFixture {
public:
    StoredConfig() : TableFixture(kLargeTableScreen) {
        state.goods.GoodsInfo =
            CatalogueOf({{3, "筹码", "个"}, {7, "玉佩", "块"}, {9, "戒指", "枚"}}).GoodsInfo;
        for (const char* name : kClientFiles) {
            if (!QFile::exists(Path(QLatin1String(name))))
                WriteFile(Path(QLatin1String(name)),
                          QByteArray("the client's own ") + name + "\r\n");
        }
    }

    QString Path(const QString& name) const { return dataDir.filePath(name); }

    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // The configuration message naming url, with the MD5 of what the site serves.
    void ReceiveConfig(const QString& url) {
        Receive(StandInTournament::ConfigMessage(QString::fromLatin1(Md5Of(kPayload)), url, 0));
    }

    bool DownloadEnded() {
        return WaitUntil([&] { return !app.matchDownload.Running(); });
    }
};

class MatchConfigStorage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(siteDir.isValid());
        site.AnswerEveryPath(kPayload);
        ASSERT_TRUE(site.Listen());
    }

    QString Address(const QString& segment) const {
        return QStringLiteral("http://127.0.0.1:%1/cfg/").arg(site.Port()) + segment;
    }

    QTemporaryDir siteDir;
    WebSite site{siteDir.path()};
};

TEST_F(MatchConfigStorage, NoNameTheServerGivesChangesAClientFile) {
    const struct {
        const char* name;
        QString segment;
        std::optional<QString> stored; // the derived name; none when the name is refused
    } cases[] = {
        {"the program", QStringLiteral("corvana"), QStringLiteral("corvana.xml")},
        {"the hand history", QStringLiteral("info.qx"), QStringLiteral("info.qx.xml")},
        {"the web settings", QStringLiteral("web.ini"), QStringLiteral("web.ini.xml")},
        {"the saved stakes", QStringLiteral("userinfo.ini"), QStringLiteral("userinfo.ini.xml")},
        {"the phrases", QStringLiteral("chat.ini"), QStringLiteral("chat.ini.xml")},
        {"the rules", QStringLiteral("rule.ini"), QStringLiteral("rule.ini.xml")},
        {"the stand-in server's name", QStringLiteral("match_cfg.xml"),
         QStringLiteral("match_cfg.xml")},
        {"a long name", QString(65, u'n'), std::nullopt},
        {"the longest name", QString(64, u'n'), QString(64, u'n') + ".xml"},
        {"the parent folder", QStringLiteral(".."), std::nullopt},
        {"a way up", QStringLiteral("../../corvana"), QStringLiteral("corvana.xml")},
        {"a way up with backslashes", QStringLiteral("..\\..\\web.ini"),
         QStringLiteral("web.ini.xml")},
        {"a way up, encoded", QStringLiteral("..%2F..%2Fcorvana"), std::nullopt},
        {"a way up, encoded inside", QStringLiteral("a%2F..%2F..%2Fcorvana"),
         QStringLiteral("a_2F.._2F.._2Fcorvana.xml")},
        {"a hidden file", QStringLiteral(".corvana"), std::nullopt},
        {"the folder's own name", QStringLiteral("match-config"),
         QStringLiteral("match-config.xml")},
        {"an empty name", QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoredConfig client;
        const Snapshot before = FilesIn(client.dataDir.path());
        CapturedLog log;
        client.ReceiveConfig(Address(c.segment));
        ASSERT_TRUE(client.DownloadEnded());
        EXPECT_EQ(FilesIn(client.dataDir.path()), before) << "a file beside the program changed";
        const Snapshot stored = FilesIn(client.Path(kFolder));
        const TournamentState& t = client.state.tournament;
        if (c.stored) {
            EXPECT_EQ(stored, (Snapshot{{*c.stored, kPayload}}));
            EXPECT_TRUE(t.MatchCfgLoaded);
            EXPECT_EQ(t.AllMatchNum(), 3);
        } else {
            EXPECT_TRUE(stored.empty());
            EXPECT_FALSE(t.MatchCfgLoaded);
            EXPECT_TRUE(log.Holds(QStringLiteral("tournament configuration")));
        }
    }
}

// The next start of the client, over the same files, finds the copy under the same derived
// name: the server's message with the same address and MD5 loads it without a download.
TEST_F(MatchConfigStorage, TheNextStartReadsTheCopyBack) {
    const QString address = Address(QStringLiteral("corvana"));
    Snapshot kept;
    {
        StoredConfig first;
        first.ReceiveConfig(address);
        ASSERT_TRUE(first.DownloadEnded());
        ASSERT_TRUE(first.state.tournament.MatchCfgLoaded);
        kept = FilesIn(first.Path(kFolder));
    }
    ASSERT_EQ(kept.size(), 1U);
    StoredConfig next;
    ASSERT_TRUE(QDir().mkpath(next.Path(kFolder)));
    for (const auto& [name, bytes] : kept)
        StoredConfig::WriteFile(next.Path(kFolder + u'/' + name), bytes);
    const int requests = site.Requests();
    next.ReceiveConfig(address);
    EXPECT_FALSE(next.app.matchDownload.Running());
    EXPECT_EQ(site.Requests(), requests);
    EXPECT_TRUE(next.state.tournament.MatchCfgLoaded);
    EXPECT_EQ(next.state.tournament.AllMatchNum(), 3);
}

// A data folder where the configuration's folder cannot be made or written: the download
// stores nothing, the configuration read before stays, and standard error says why.
TEST_F(MatchConfigStorage, AFolderThatCannotBeWrittenKeepsThePreviousConfiguration) {
    StoredConfig client;
    client.ReceiveConfig(Address(QStringLiteral("first.xml")));
    ASSERT_TRUE(client.DownloadEnded());
    ASSERT_EQ(client.state.tournament.AllMatchNum(), 3);
    ASSERT_TRUE(QDir(client.Path(kFolder)).removeRecursively());
    StoredConfig::WriteFile(client.Path(kFolder), "a file where the folder belongs");
    const Snapshot before = FilesIn(client.dataDir.path());
    CapturedLog log;
    client.ReceiveConfig(Address(QStringLiteral("second.xml")));
    ASSERT_TRUE(client.DownloadEnded());
    EXPECT_EQ(FilesIn(client.dataDir.path()), before);
    EXPECT_FALSE(client.state.tournament.MatchCfgLoaded);
    EXPECT_EQ(client.state.tournament.AllMatchNum(), 3) << "the definitions read before stay";
    EXPECT_TRUE(log.Holds(QStringLiteral("configuration download")));
}

// A server that names a new address in every message cannot fill the disk: the folder keeps the
// newest configurations, the one just read among them, and a temporary file left by a write
// that was cut off goes with the next write.
TEST_F(MatchConfigStorage, AServerNamingManyAddressesLeavesTheFolderWithinItsBound) {
    StoredConfig client;
    ASSERT_TRUE(QDir().mkpath(client.Path(kFolder)));
    StoredConfig::WriteFile(client.Path(kFolder + QStringLiteral("/old.xml.Xk3Lp9")), kPayload);
    constexpr int kAddresses = kMaxStoredMatchConfigs * 3;
    for (int i = 1; i <= kAddresses; ++i) {
        SCOPED_TRACE(i);
        client.ReceiveConfig(Address(QStringLiteral("room%1.xml").arg(i)));
        ASSERT_TRUE(client.DownloadEnded());
        ASSERT_TRUE(client.state.tournament.MatchCfgLoaded);
        const Snapshot stored = FilesIn(client.Path(kFolder));
        EXPECT_EQ(stored.size(), static_cast<size_t>(std::min(i, kMaxStoredMatchConfigs)));
        EXPECT_TRUE(stored.contains(QStringLiteral("room%1.xml").arg(i)));
        EXPECT_FALSE(stored.contains(QStringLiteral("old.xml.Xk3Lp9")));
    }
    qint64 total = 0;
    for (const QFileInfo& entry :
         QDir(client.Path(kFolder))
             .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        total += entry.size();
    EXPECT_LE(total, kMaxStoredMatchConfigs * kMaxMatchConfigBytes);
}

// Someone who can write to the folder puts a link, a folder or a pipe where the configuration
// is to go, or makes the folder itself a link: the download replaces what lies there and never
// writes through a link, so the file the link names stays as it was.
TEST_F(MatchConfigStorage, WhatLiesWhereTheConfigurationGoesIsReplacedNotFollowed) {
    const struct {
        const char* name;
        std::function<void(StoredConfig& client, const QString& victim)> plant;
    } cases[] = {
        {"a link to a file",
         [](StoredConfig& client, const QString& victim) {
             ASSERT_TRUE(QFile::link(victim, client.Path(kFolder + QStringLiteral("/room.xml"))));
         }},
        {"a link to nowhere",
         [](StoredConfig& client, const QString&) {
             ASSERT_TRUE(QFile::link(client.Path(QStringLiteral("nowhere")),
                                     client.Path(kFolder + QStringLiteral("/room.xml"))));
         }},
        {"a folder",
         [](StoredConfig& client, const QString&) {
             ASSERT_TRUE(QDir().mkpath(client.Path(kFolder + QStringLiteral("/room.xml/inner"))));
         }},
        {"a pipe",
         [](StoredConfig& client, const QString&) {
             ASSERT_EQ(mkfifo(QFile::encodeName(client.Path(kFolder + QStringLiteral("/room.xml")))
                                  .constData(),
                              0600),
                       0);
         }},
        {"the folder itself a link",
         [](StoredConfig& client, const QString&) {
             ASSERT_TRUE(QDir(client.Path(kFolder)).removeRecursively());
             ASSERT_TRUE(QDir().mkpath(client.Path(QStringLiteral("elsewhere"))));
             ASSERT_TRUE(
                 QFile::link(client.Path(QStringLiteral("elsewhere")), client.Path(kFolder)));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoredConfig client;
        ASSERT_TRUE(QDir().mkpath(client.Path(kFolder)));
        const QString victim = client.Path(QStringLiteral("web.ini"));
        const Snapshot before = FilesIn(client.dataDir.path());
        c.plant(client, victim);
        client.ReceiveConfig(Address(QStringLiteral("room.xml")));
        ASSERT_TRUE(client.DownloadEnded());
        EXPECT_EQ(FilesIn(client.dataDir.path()), before) << "a file beside the program changed";
        EXPECT_TRUE(FilesIn(client.Path(QStringLiteral("elsewhere"))).empty());
        const QFileInfo folder(client.Path(kFolder));
        EXPECT_TRUE(folder.isDir() && !folder.isSymLink());
        const QFileInfo stored(client.Path(kFolder + QStringLiteral("/room.xml")));
        EXPECT_TRUE(stored.isFile() && !stored.isSymLink());
        EXPECT_EQ(FilesIn(client.Path(kFolder)),
                  (Snapshot{{QStringLiteral("room.xml"), kPayload}}));
        EXPECT_TRUE(client.state.tournament.MatchCfgLoaded);
    }
}

} // namespace
} // namespace corvana::test
