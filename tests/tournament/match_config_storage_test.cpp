// Where the configuration lands, whatever the server names, in the assembled client against a
// site on loopback that serves whatever is asked of it: the server chooses the address and the
// MD5, so it may name any file and pass the MD5 check with what it serves. None of the client's
// own files may change; the configuration lands in its own folder under the name the client
// derives, and the next start reads it back from there without a download.
#include "platform/folder_handle.h"
#include "platform/md5.h"
#include "support/captured_log.h"
#include "support/goods_entries.h"
#include "support/table_fixture.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "tournament/match_config.h"
#include "tournament/match_config_download.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <utility>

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

// Everything under folder, links not followed: each entry by its path relative to folder, with
// a file's bytes, a link's target, or what else it is.
Snapshot TreeOf(const QString& folder) {
    Snapshot tree;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink()) {
            tree[name] = "link to " + entry.symLinkTarget().toUtf8();
        } else if (entry.isDir()) {
            tree[name] = "folder";
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            tree[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unread>";
        } else {
            tree[name] = "something else";
        }
    }
    return tree;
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
// newest configurations, the one just read among them, and a temporary file left by a write of
// a configuration that was cut off goes with the next stored download. So it is with names of
// every length the client takes: the longest, with ".xml" added to them, count as well.
TEST_F(MatchConfigStorage, AServerNamingManyAddressesLeavesTheFolderWithinItsBound) {
    const struct {
        const char* name;
        std::function<QString(int i)> segment;
    } shapes[] = {
        {"short names", [](int i) { return QStringLiteral("room%1.xml").arg(i); }},
        {"the longest names, without their ending",
         [](int i) { return QStringLiteral("room%1").arg(i).leftJustified(61 + i % 4, u'n'); }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        StoredConfig client;
        ASSERT_TRUE(QDir().mkpath(client.Path(kFolder)));
        const QString cutOff = FolderHandle::TemporaryName(QStringLiteral("old.xml"));
        StoredConfig::WriteFile(client.Path(kFolder + u'/' + cutOff), kPayload);
        constexpr int kAddresses = kMaxStoredMatchConfigs * 3;
        for (int i = 1; i <= kAddresses; ++i) {
            SCOPED_TRACE(i);
            const QString address = Address(shape.segment(i));
            client.ReceiveConfig(address);
            ASSERT_TRUE(client.DownloadEnded());
            ASSERT_TRUE(client.state.tournament.MatchCfgLoaded);
            const Snapshot stored = FilesIn(client.Path(kFolder));
            EXPECT_EQ(stored.size(), static_cast<size_t>(std::min(i, kMaxStoredMatchConfigs)));
            EXPECT_TRUE(stored.contains(MatchFileName(address).value_or(QString())));
            EXPECT_FALSE(stored.contains(cutOff));
        }
        qint64 total = 0;
        for (const QFileInfo& entry : QDir(client.Path(kFolder))
                                          .entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot))
            total += entry.size();
        EXPECT_LE(total, kMaxStoredMatchConfigs * kMaxMatchConfigBytes);
    }
}

// Someone who can write to the folder puts a link or a pipe where the configuration is to go:
// the download replaces it and never writes through a link, so the file the link names stays
// as it was. A folder there, or a link where the folder itself belongs, was not made by the
// client: it stays as it is, neither followed nor removed, and the download stores nothing.
TEST_F(MatchConfigStorage, WhatLiesWhereTheConfigurationGoesIsReplacedOrLeftNeverFollowed) {
    const QString room = kFolder + QStringLiteral("/room.xml");
    const struct {
        const char* name;
        std::function<void(StoredConfig& client)> plant;
        bool stored;
    } cases[] = {
        {"a link to a file",
         [&](StoredConfig& client) {
             ASSERT_TRUE(QFile::link(client.Path(QStringLiteral("web.ini")), client.Path(room)));
         },
         true},
        {"a link to nowhere",
         [&](StoredConfig& client) {
             ASSERT_TRUE(QFile::link(client.Path(QStringLiteral("nowhere")), client.Path(room)));
         },
         true},
        {"a pipe",
         [&](StoredConfig& client) {
             ASSERT_EQ(mkfifo(QFile::encodeName(client.Path(room)).constData(), 0600), 0);
         },
         true},
        {"a folder",
         [&](StoredConfig& client) {
             ASSERT_TRUE(QDir().mkpath(client.Path(room + QStringLiteral("/inner"))));
             StoredConfig::WriteFile(client.Path(room + QStringLiteral("/inner/kept")), "kept");
         },
         false},
        {"the folder itself a link",
         [](StoredConfig& client) {
             ASSERT_TRUE(QDir(client.Path(kFolder)).removeRecursively());
             ASSERT_TRUE(
                 QFile::link(client.Path(QStringLiteral("elsewhere")), client.Path(kFolder)));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoredConfig client;
        ASSERT_TRUE(QDir().mkpath(client.Path(kFolder)));
        ASSERT_TRUE(QDir().mkpath(client.Path(QStringLiteral("elsewhere"))));
        StoredConfig::WriteFile(client.Path(QStringLiteral("elsewhere/kept")), "kept");
        c.plant(client);
        Snapshot expected = TreeOf(client.dataDir.path());
        if (c.stored)
            expected[room] = kPayload;
        CapturedLog log;
        client.ReceiveConfig(Address(QStringLiteral("room.xml")));
        ASSERT_TRUE(client.DownloadEnded());
        EXPECT_EQ(TreeOf(client.dataDir.path()), expected);
        EXPECT_EQ(client.state.tournament.MatchCfgLoaded, c.stored);
        if (!c.stored) {
            EXPECT_TRUE(log.Holds(QStringLiteral("configuration")));
        }
    }
}

// A folder full of files, and in it a folder full of files, that no trim may touch.
void PlantVictim(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inner")));
    for (const char* name : {"photo.jpg", "notes.txt", "inner/deeper.txt", "inner/more.xml"})
        StoredConfig::WriteFile(QDir(folder).filePath(QLatin1String(name)),
                                QByteArray("the player's ") + name);
}

// The server chooses how long the body takes (up to the download's 30 s). Meanwhile someone
// who can write in the data folder moves or removes the configuration's folder and puts a link
// to another folder in its place: the body goes into the folder held since the download
// started, wherever it went, or nowhere; the linked folder and its files stay as they were.
TEST_F(MatchConfigStorage, AFolderSwappedForALinkWhileTheBodyIsAwaitedIsNeitherWrittenNorTrimmed) {
    const struct {
        const char* name;
        const char* movedTo; // none: removed
    } swaps[] = {{"moved away", "moved"}, {"removed", nullptr}};
    for (const auto& swap : swaps) {
        SCOPED_TRACE(swap.name);
        StoredConfig client;
        const QString elsewhere = client.Path(QStringLiteral("elsewhere"));
        PlantVictim(elsewhere);
        const Snapshot victim = TreeOf(elsewhere);
        client.ReceiveConfig(Address(QStringLiteral("first.xml")));
        ASSERT_TRUE(client.DownloadEnded());
        ASSERT_TRUE(client.state.tournament.MatchCfgLoaded);
        QObject context;
        bool swapped = false;
        QObject::connect(&site, &WebSite::Requested, &context, [&] {
            if (std::exchange(swapped, true))
                return;
            const QString folder = client.Path(kFolder);
            if (swap.movedTo)
                ASSERT_TRUE(QDir().rename(folder, client.Path(QLatin1String(swap.movedTo))));
            else
                ASSERT_TRUE(QDir(folder).removeRecursively());
            ASSERT_TRUE(QFile::link(elsewhere, folder));
        });
        client.ReceiveConfig(Address(QStringLiteral("second.xml")));
        ASSERT_TRUE(client.DownloadEnded());
        ASSERT_TRUE(swapped);
        EXPECT_EQ(TreeOf(elsewhere), victim);
        EXPECT_TRUE(QFileInfo(client.Path(kFolder)).isSymLink());
        if (swap.movedTo) {
            EXPECT_EQ(FilesIn(client.Path(QLatin1String(swap.movedTo))),
                      (Snapshot{{QStringLiteral("first.xml"), kPayload},
                                {QStringLiteral("second.xml"), kPayload}}));
            EXPECT_TRUE(client.state.tournament.MatchCfgLoaded);
        } else {
            EXPECT_FALSE(client.state.tournament.MatchCfgLoaded);
        }
    }
}

// The folder's bound counts and removes only what the client made, the configurations and the
// temporary files of their writes, each a single file under a name the client gives it,
// removed relative to the folder held and never a folder. What else lies there was not made by
// the client and is never read by it, so it is left alone whatever it is and whatever it is
// named: links to a folder full of files (one under a configuration's name), folders full of
// files, a pipe, a file of another name. Nothing is followed, and nothing that a swap between
// the trim's look and its removal could put under a name leads the removal outside.
TEST_F(MatchConfigStorage, TheFoldersBoundLeavesWhatTheClientDidNotMakeAlone) {
    StoredConfig client;
    const QString elsewhere = client.Path(QStringLiteral("elsewhere"));
    PlantVictim(elsewhere);
    const QString folder = client.Path(kFolder);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(elsewhere, folder + QStringLiteral("/planted")));
    ASSERT_TRUE(QFile::link(elsewhere, folder + QStringLiteral("/older.xml")));
    PlantVictim(folder + QStringLiteral("/stash"));
    PlantVictim(folder + QStringLiteral("/oldest.xml"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe")).constData(), 0600), 0);
    StoredConfig::WriteFile(folder + QStringLiteral("/notes.txt"), "the player's notes");
    const Snapshot victim = TreeOf(elsewhere);
    const Snapshot planted = TreeOf(folder);

    constexpr int kAddresses = kMaxStoredMatchConfigs + 2;
    for (int i = 1; i <= kAddresses; ++i) {
        client.ReceiveConfig(Address(QStringLiteral("room%1.xml").arg(i)));
        ASSERT_TRUE(client.DownloadEnded());
        ASSERT_TRUE(client.state.tournament.MatchCfgLoaded);
    }
    EXPECT_EQ(TreeOf(elsewhere), victim);
    Snapshot after = TreeOf(folder);
    int configurations = 0;
    for (int i = 1; i <= kAddresses; ++i)
        configurations += static_cast<int>(after.erase(QStringLiteral("room%1.xml").arg(i)));
    EXPECT_EQ(configurations, kMaxStoredMatchConfigs);
    EXPECT_EQ(after, planted);
}

} // namespace
} // namespace corvana::test
