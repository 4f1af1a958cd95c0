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

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <optional>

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

} // namespace
} // namespace corvana::test
