// The configuration and server-time messages in the assembled client, with the stand-in site
// on loopback: when the local copy is used, when it is downloaded, what a failed download
// leaves, and when the server's clock is taken.
#include "platform/md5.h"
#include "protocol/message_catalogue.h"
#include "recording_match_view.h"
#include "support/goods_entries.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "tournament/match_config_download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// kName is already letters, "_" and ".xml", so the local copy's name equals the address's last
// segment.
const QString kName = QStringLiteral("match_cfg.xml");

QByteArray Md5Of(const QByteArray& bytes) {
    return GetMd5OfBytes(bytes.size(), bytes).toLatin1();
}

class MatchConfigHandler : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(siteDir.isValid());
        site.AddFile(QStringLiteral("match/") + kName, config);
        ASSERT_TRUE(site.Listen());
        // The run's catalogue: the stake chip, the jade pendant and the ring.
        table.state.goods.GoodsInfo =
            CatalogueOf({{3, "筹码", "个"}, {7, "玉佩", "块"}, {9, "戒指", "枚"}}).GoodsInfo;
        // These count how often the view is told to hide the entry points and how often its
        // tournament panels are emptied.
        recorder.hideEntryPoints = [this] { ++hidden; };
        recorder.initMatchUI = [this] { ++panelsEmptied; };
    }

    QString LocalPath(const QString& name = kName) const {
        return table.dataDir.filePath(QStringLiteral("match-config/") + name);
    }

    void WriteLocal(const QByteArray& bytes) {
        // The match-config folder may not exist yet, so it is made before the file is written.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(LocalPath()).path()));
        QFile file(LocalPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadLocal() const {
        QFile file(LocalPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void ReceiveConfig(const QString& path, const QString& md5, quint32 baseStake = 0) {
        table.Receive(StandInTournament::ConfigMessage(md5, site.Url(path).toString(), baseStake));
    }

    // This sends the served file's address together with its correct digest.
    void ReceiveConfig() { ReceiveConfig(QStringLiteral("match/") + kName, configMd5); }

    void ReceiveServerTime(qint64 seconds) {
        table.Receive(ServerPacket(MSG_SERVER_TIME).Set("time", seconds));
    }

    // Waits until the download the last message started has ended.
    bool DownloadEnded() {
        // Both the download object and the state flag are checked, so a flag left set after the
        // download stops fails the wait.
        return WaitUntil([&] { return !table.app.matchDownload.Running(); }) &&
               !t.MatchCfgDownloading;
    }

    // table comes first because recorder and t are bound to parts of it.
    TableFixture table{kLargeTableScreen};
    RecordingMatchView recorder{table.app.match};
    TournamentState& t = table.state.tournament;
    QTemporaryDir siteDir;
    WebSite site{siteDir.path()};
    const QByteArray config = StandInTournament::ConfigFile();
    const QString configMd5 = QString::fromLatin1(Md5Of(config));
    int hidden = 0;
    int panelsEmptied = 0;
};

TEST_F(MatchConfigHandler, ALocalCopyWithTheServersMd5IsReadWithoutADownload) {
    WriteLocal(config);
    // The digest is given in capitals yet the local copy still matches, so no request reaches the
    // site.
    ReceiveConfig(QStringLiteral("match/") + kName, configMd5.toUpper(), 0);

    EXPECT_EQ(site.Requests(), 0);
    EXPECT_TRUE(t.MatchCfgLoaded);
    EXPECT_TRUE(t.MatchCfgParsed);
    EXPECT_FALSE(t.MatchCfgDownloading);
    EXPECT_EQ(panelsEmptied, 1);
    EXPECT_EQ(table.state.table.roombase, 200); // a base stake of 0
    // The tournament list is indexed from 1: three entries are read at AllMatch[1..3]. The same
    // holds for RoomChipTab, whose two rows are at 1 and 2.
    ASSERT_EQ(t.AllMatchNum(), 3);
    const MatchDef& second = t.AllMatch[2];
    EXPECT_EQ(second.MId, 102);
    EXPECT_EQ(second.MName, QStringLiteral("玉佩争霸赛"));
    EXPECT_EQ(second.FeeText, QStringLiteral("1000金币+1玉佩"));
    ASSERT_EQ(second.PrizeTab.size(), 3U);
    EXPECT_EQ(second.PrizeTab[0].Prize, QStringLiteral("1枚戒指+8000金币"));
    EXPECT_EQ(second.PrizeTab[2].Rank, QStringLiteral("第3-8名"));
    EXPECT_EQ(second.PrizeTab[2].Prize, QStringLiteral("10个筹码"));
    EXPECT_EQ(t.AllMatch[3].PrizeTab[2].Share, QStringLiteral("0.1"));
    ASSERT_EQ(table.state.match.RoomChipNum(), 2);
    EXPECT_EQ(table.state.match.RoomChipTab[2].Room, QStringLiteral("other"));
    EXPECT_EQ(table.state.match.RoomChipTab[2].Num, 2000);
}

// While the download runs, a missing copy, or a link in its place (never followed, even to a
// copy with the server's digest), leaves no list ready; a copy with another digest leaves the
// flag to the download.
TEST_F(MatchConfigHandler, AStaleOrMissingCopyIsDownloadedAndReplaced) {
    enum class Copy { Stale, None, LinkToTheServers };
    const struct {
        const char* name;
        Copy copy;
        bool readyWhileDownloading;
    } cases[] = {
        {"stale copy", Copy::Stale, true},
        {"no copy", Copy::None, false},
        {"a link to the server's copy", Copy::LinkToTheServers, false},
    };
    const QString linked = table.dataDir.filePath(QStringLiteral("linked.xml"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the previous case's copy. On a link, remove deletes the link
        // itself.
        QFile::remove(LocalPath());
        if (c.copy == Copy::Stale)
            WriteLocal("<matchconfig>old</matchconfig>");
        if (c.copy == Copy::LinkToTheServers) {
            QFile file(linked);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(config) == config.size());
            ASSERT_TRUE(QDir().mkpath(QFileInfo(LocalPath()).path()));
            ASSERT_TRUE(QFile::link(linked, LocalPath()));
        }
        // The flag is set first so that each case shows whether receiving the message clears it.
        t.MatchListReady = true;
        const int before = site.Requests();
        // The base stake of 350 is applied as soon as the message is handled, before the download
        // ends.
        ReceiveConfig(QStringLiteral("match/") + kName, configMd5, 350);
        EXPECT_TRUE(t.MatchCfgDownloading);
        EXPECT_EQ(t.MatchListReady, c.readyWhileDownloading);
        EXPECT_EQ(table.state.table.roombase, 350);
        ASSERT_TRUE(DownloadEnded());
        // Exactly one request is made per case, whatever lay at the local path.
        EXPECT_EQ(site.Requests(), before + 1);
        EXPECT_EQ(ReadLocal(), config);
        EXPECT_TRUE(t.MatchCfgLoaded);
        EXPECT_TRUE(t.MatchCfgParsed);
        EXPECT_EQ(t.AllMatchNum(), 3);
    }
}

TEST_F(MatchConfigHandler, AFailedDownloadKeepsTheOldFileAndLeavesTheTournamentUnloaded) {
    const QByteArray old = "<matchconfig>old</matchconfig>";
    site.AddFile(QStringLiteral("match/other.xml"), "<matchconfig>other</matchconfig>");
    // The failing file serves the right bytes for configMd5 but with an error status. That case
    // shows that the digest alone does not let a download be stored.
    site.AddFailingFile(QStringLiteral("match/broken.xml"), config);
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"another digest", "match/other.xml"},
        {"404", "match/absent.xml"},
        {"500 with the right bytes", "match/broken.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file is kept under the address's last segment.
        const QString local = LocalPath(QString::fromLatin1(c.path).section(u'/', 1));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(local).path()));
        QFile::remove(local);
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        // Both flags are set so that the failure visibly clears them.
        t.MatchCfgLoaded = true;
        t.MatchListReady = true;
        ReceiveConfig(QString::fromLatin1(c.path), configMd5);
        ASSERT_TRUE(DownloadEnded());
        EXPECT_FALSE(t.MatchCfgLoaded);
        EXPECT_FALSE(t.MatchListReady);
        // The same QFile, closed after writing, is reopened to read what the failed download left.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
    }
}

TEST_F(MatchConfigHandler, ASiteThatNeverAnswersTimesOut) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The address is built by hand because site.Url would name the answering site rather than the
    // silent peer.
    table.Receive(StandInTournament::ConfigMessage(
        configMd5,
        QStringLiteral("http://127.0.0.1:%1/match/%2").arg(silent.serverPort()).arg(kName), 0));
    ASSERT_TRUE(WaitUntil([&] { return silent.hasPendingConnections(); }));
    EXPECT_TRUE(t.MatchCfgDownloading);
    table.driver.Advance(MatchConfigDownload::kTimeoutMs);
    ASSERT_TRUE(DownloadEnded());
    EXPECT_FALSE(t.MatchCfgLoaded);
    // No copy existed before and the download never completed, so no file may appear.
    EXPECT_FALSE(QFile::exists(LocalPath()));
}

TEST_F(MatchConfigHandler, ADownloadEndingWhileTheTableIsLeftIsNotRead) {
    ReceiveConfig();
    // The flag is set after the download has started, so it is seen only when the download ends.
    table.state.match.LeavingTable = true;
    ASSERT_TRUE(DownloadEnded());
    EXPECT_FALSE(t.MatchCfgLoaded);
    EXPECT_EQ(t.AllMatchNum(), 0);
    EXPECT_EQ(panelsEmptied, 0);
}

TEST_F(MatchConfigHandler, AMalformedCopyKeepsTheDefinitionsReadBefore) {
    WriteLocal(config);
    ReceiveConfig();
    ASSERT_EQ(t.AllMatchNum(), 3);
    QByteArray broken = config;
    // This empties one entry's prize spec. The copy is then sent with its own new digest, so it is
    // read locally and refused at parse time.
    broken.replace("pz=\"1;1:0.5|2;1:0.2|3;1:0.1;g:1000\"", "pz=\"\"");
    WriteLocal(broken);
    ReceiveConfig(QStringLiteral("match/") + kName, QString::fromLatin1(Md5Of(broken)));
    EXPECT_FALSE(t.MatchCfgLoaded);
    EXPECT_FALSE(t.MatchListReady);
    EXPECT_TRUE(t.MatchCfgParsed); // cleared only by the reset
    EXPECT_EQ(t.AllMatchNum(), 3);
}

// The stake rows come before the tournament list in the file and are taken first: a copy whose
// list is refused still sets the room stake limits.
TEST_F(MatchConfigHandler, WellFormedStakeRowsApplyWhateverTheTournamentList) {
    // This is one well-formed list entry; the cases break the list around it in three ways.
    const QByteArray m1 = R"(<m1 id="7" na="周末赛" rm="" mtype="3" ex="" ut="8" utl="4" )"
                          R"(des="" rl="" pz="1;g:100"/>)";
    const struct {
        const char* name;
        QByteArray matchInfo;
    } cases[] = {
        {"no matchinfo", ""},
        {"n=\"0\"", "<matchinfo n=\"0\">" + m1 + "</matchinfo>"},
        {"a missing m", "<matchinfo n=\"2\">" + m1 + "</matchinfo>"},
        {"an empty pz", "<matchinfo n=\"1\">" +
                            QByteArray(m1).replace("pz=\"1;g:100\"", "pz=\"\"") + "</matchinfo>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 0 is a placeholder and row 1 is a prior limit. Both rows read from the file must
        // replace it.
        table.state.match.RoomChipTab = {RoomChip{}, RoomChip{QStringLiteral("1"), 100}};
        const QByteArray file = "<config><room_chip n=\"2\">"
                                "<roomchipnum1 id=\"101\" num=\"5000\"/>"
                                "<roomchipnum2 id=\"other\" num=\"700\"/>"
                                "</room_chip>" +
                                c.matchInfo + "</config>";
        WriteLocal(file);
        ReceiveConfig(QStringLiteral("match/") + kName, QString::fromLatin1(Md5Of(file)));
        // Every file is offered with its own digest, so it is read from the local copy without a
        // request.
        EXPECT_EQ(site.Requests(), 0);
        // The list is refused in every case, so the tournament stays unloaded even though the
        // stake rows apply.
        EXPECT_FALSE(t.MatchCfgLoaded);
        const std::vector<RoomChip>& rows = table.state.match.RoomChipTab;
        ASSERT_EQ(table.state.match.RoomChipNum(), 2);
        EXPECT_EQ(rows[1].Room, QStringLiteral("101"));
        EXPECT_EQ(rows[1].Num, 5000);
        EXPECT_EQ(rows[2].Room, QStringLiteral("other"));
        EXPECT_EQ(rows[2].Num, 700);
    }
}

TEST_F(MatchConfigHandler, NoAddressOrNoDigestSwitchesTheTournamentOff) {
    const struct {
        const char* name;
        QString url;
        QString md5;
        int hidden;
    } cases[] = {
        {"no address", QString(), configMd5, 1},
        {"no digest", site.Url(QStringLiteral("match/") + kName).toString(), QString(), 1},
        // A name that cannot lie in the data folder: nothing downloaded, the buttons stay.
        {"address ending in a slash", site.Url(QStringLiteral("match/")).toString(), configMd5, 0},
        {"address ending in ..", site.Url(QStringLiteral("match/..")).toString(), configMd5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hidden = 0;
        t.MatchCfgLoaded = true;
        t.MatchListReady = true;
        t.MyListReceived = true;
        // Each row sends an address and digest the handler refuses, either by the missing value or
        // by the name derived from the address.
        table.Receive(StandInTournament::ConfigMessage(c.md5, c.url, 0));
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_FALSE(t.MyListReceived);
        EXPECT_FALSE(t.MatchCfgDownloading);
        EXPECT_EQ(t.MatchListReady, c.hidden == 1); // the switch-off keeps the list's flag
        // A refused name leaves the loaded flag as it was set above, while a switch-off clears it.
        EXPECT_EQ(t.MatchCfgLoaded, c.hidden == 0);
    }
    // No row, not even the ones with a valid digest, makes a request.
    EXPECT_EQ(site.Requests(), 0);
}

TEST_F(MatchConfigHandler, TheListIsShownWhenThePlayersRunsCameDuringTheDownload) {
    for (const bool built : {true, false}) {
        SCOPED_TRACE(built ? "page built" : "page not built");
        // The copy is removed so that every pass downloads. ReceiveConfig starts that download and
        // returns before it ends.
        QFile::remove(LocalPath());
        int pages = 0;
        int cards = 0;
        std::vector<qint32> rankingRuns;
        RecordingMatchView& steps = recorder;
        steps.showFirstListPage = [&] {
            ++pages;
            return built;
        };
        steps.showFirstRowDetail = [&] { ++cards; };
        steps.setRankingRun = [&](qint32 cid) { rankingRuns.push_back(cid); };
        ReceiveConfig();
        // The player's runs are set after the message, so they arrive while the download is
        // running.
        t.MyListReceived = true;
        // Joined and under way: 77 and 79; under way but not joined: 78; 80 has no start.
        t.CurMatch.resize(5);
        const struct {
            qint32 cid;
            const char* start;
            quint8 joined;
        } runs[] = {{77, "20:00:00", 1}, {78, "20:10:00", 0}, {79, "20:20:00", 1}, {80, "", 1}};
        for (size_t i = 0; i < std::size(runs); ++i) {
            MatchRun& run = t.CurMatch[i + 1];
            run.CId = runs[i].cid;
            run.StratTime = QString::fromLatin1(runs[i].start);
            run.CMstate = 1;
            run.CPstate = runs[i].joined;
        }
        ASSERT_TRUE(WaitUntil([&] { return !table.app.matchDownload.Running(); }));
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(t.CurMatchShowNum(), 3); // the rows were rebuilt before the page
        EXPECT_EQ(t.MatchListReady, built);
        // When the first page is not built, the list and the configuration are both left unready
        // even though the file was parsed.
        EXPECT_EQ(t.MatchCfgLoaded, built);
        EXPECT_TRUE(t.MatchCfgParsed);
        EXPECT_EQ(rankingRuns, built ? std::vector<qint32>({77, 79}) : std::vector<qint32>());
        EXPECT_EQ(cards, built ? 1 : 0);
    }
}

TEST_F(MatchConfigHandler, TheServersClockIsTakenOnceAConfigurationIsOnItsWay) {
    ReceiveServerTime(1700000000);
    // Before any configuration message, the server's time is ignored.
    EXPECT_EQ(t.ServerTime, 0);

    WriteLocal(config);
    ReceiveConfig();
    // At a clock of 5000, both ticks take 5000 and the pending request tick is reset to 0.
    table.clock.Advance(5000);
    t.ServerTimeReqTick = 1234;
    ReceiveServerTime(1700000000);
    EXPECT_EQ(t.ServerTime, 1700000000);
    EXPECT_EQ(t.ServerTimeTick, 5000);
    EXPECT_EQ(t.ServerTimeStepTick, 5000);
    EXPECT_EQ(t.ServerTimeReqTick, 0);

    // The second time is taken at 6000, so the tick follows the clock at each receipt.
    table.clock.Advance(1000);
    ReceiveServerTime(1700000100);
    EXPECT_EQ(t.ServerTime, 1700000100);
    EXPECT_EQ(t.ServerTimeTick, 6000);

    // A time past 2147483647 is a fault that leaves the clock as it was.
    table.Receive(ServerPacket(MSG_SERVER_TIME).SetByte(19, 0x80));
    EXPECT_EQ(t.ServerTime, 1700000100);
}

TEST_F(MatchConfigHandler, AnAcceptedLoginStartsTheTournamentsOver) {
    WriteLocal(config);
    ReceiveConfig();
    ReceiveServerTime(1700000000);
    ASSERT_TRUE(t.MatchCfgLoaded);
    // Result 1 is an accepted login, which resets the tournament state.
    table.Receive(ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", 15));
    EXPECT_FALSE(t.MatchCfgLoaded);
    EXPECT_EQ(t.AllMatchNum(), 0);
    EXPECT_EQ(t.ServerTime, 0);
    // The stake rows read from the file outlive the reset that clears the list and the clock.
    EXPECT_EQ(table.state.match.RoomChipNum(), 2); // the stake limits survive
}

} // namespace
} // namespace corvana::test
