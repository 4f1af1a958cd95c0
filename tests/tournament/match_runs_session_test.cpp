// The stand-in server's tournament runs reaching the assembled client over loopback: the run
// list, sign-up counts, pool and reminder after the login, a ranking asked for and answered in
// pages, and what the server says between hands.
#include "match_runs_fixture.h"
#include "protocol/session_messages.h"
#include "support/table_server/hand_server.h"
#include "support/table_server/stand_in_match_runs.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "tournament/match_config.h"
#include "tournament/match_requests.h"
#include "tournament/time_texts.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace corvana::test {
namespace {

class MatchRunsSession : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(siteDir.isValid());
        site.AddFile(QString::fromLatin1(StandInTournament::kConfigPath),
                     StandInTournament::ConfigFile());
        ASSERT_TRUE(site.Listen());
        server.emplace(HandServerOptions{
            .matchConfigUrl =
                site.Url(QString::fromLatin1(StandInTournament::kConfigPath)).toString(),
            .matchRuns = true});
        ASSERT_TRUE(server->Listen());
        table.state.net.LoginPacket = *BuildLoginPacket(u"east01", u"token");
        table.state.session.ReloginArmed = true;
        table.ConnectPumped(server->Port());
    }

    TableFixture table{kLargeTableScreen};
    TournamentState& t = table.state.tournament;
    QTemporaryDir siteDir;
    WebSite site{siteDir.path()};
    std::optional<HandServer> server;
};

TEST_F(MatchRunsSession, TheRunListAndARequestedRankingReachTheRecords) {
    ASSERT_TRUE(table.PumpUntil([&] { return t.RemindSeconds != 0; }, 15000));
    ASSERT_NE(server->MatchRuns(), nullptr);
    const std::vector<StandInMatchRuns::Run>& runs = server->MatchRuns()->Runs();
    ASSERT_EQ(t.CurMatchNum(), static_cast<qint16>(runs.size()));
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].cid);
        const MatchRun& run = t.CurMatch[i + 1];
        EXPECT_EQ(run.CId, runs[i].cid);
        EXPECT_EQ(run.StratTime, TimeNumToStr(runs[i].start, true));
        EXPECT_EQ(run.Duration, runs[i].duration);
        EXPECT_EQ(run.PoolBase, runs[i].poolBase);
        EXPECT_EQ(run.SignCount, runs[i].signedUp);
    }
    EXPECT_EQ(t.RemindSeconds, StandInMatchRuns::kRemindSeconds);

    // Nobody is signed up for the player until he asks: then the ranking of his match places him
    // among every player signed up.
    ASSERT_FALSE(server->MatchRuns()->Runs()[0].ownSignedUp);
    SignUpMatch(table.state.net, runs[0].cid);
    const MatchRun& run = t.CurMatch[1];
    ASSERT_TRUE(table.PumpUntil([&] { return run.CPstate == 1; }));
    EXPECT_EQ(run.SignCount, runs[0].signedUp);
    QSignalSpy refused(&*server, &HandServer::Refused);
    RequestSortList(table.state.net, runs[0].cid);
    const std::vector<QString> names = server->MatchRuns()->RankingNames(runs[0]);
    ASSERT_EQ(static_cast<qint32>(names.size()), runs[0].signedUp);
    ASSERT_TRUE(table.PumpUntil([&] { return run.RankRows.size() == names.size() + 1; }));
    for (size_t place = 1; place <= names.size(); ++place) {
        EXPECT_EQ(run.RankRows[place].RankName, names[place - 1]);
        EXPECT_EQ(run.RankRows[place].RankScore,
                  StandInMatchRuns::ScoreOf(static_cast<int>(place)));
    }
    EXPECT_EQ(run.MyPlace, StandInMatchRuns::kOwnPlace);
    EXPECT_EQ(run.MyScore, StandInMatchRuns::ScoreOf(StandInMatchRuns::kOwnPlace));

    RequestSortList(table.state.net, 999);
    ASSERT_TRUE(table.PumpUntil([&] { return refused.count() == 1; }));
}

// What the server sends between hands, taken by a client that holds the server's runs: the
// champion of a match that ended before the server's clock, the run's coming match untouched.
using MatchRunsBetweenHands = MatchRunsFixture;

TEST_F(MatchRunsBetweenHands, AChampionOfAnEndedMatchReachesTheRecords) {
    const qint64 clock = StandInTournament::ServerClock();
    StandInMatchRuns runs(clock, QStringLiteral("东风"));
    for (const GamePacket& packet : runs.Opening())
        table.Receive(packet);
    ASSERT_EQ(t.CurMatchNum(), 3);
    for (size_t i = 1; i <= 3; ++i)
        t.CurMatch[i].MatchIndex = GetAllMatchIndex(t, t.CurMatch[i].CId);
    const QString coming = t.CurMatch[2].StratTime;

    for (const GamePacket& packet : runs.AfterHand(1))
        table.Receive(packet);
    const StandInMatchRuns::Run& listed = runs.Runs()[1];
    const qint32 ended = listed.start - StandInMatchRuns::PeriodOf(listed);
    EXPECT_LE(ended + listed.duration, clock) << "the match had ended";
    const MatchRun& run = t.CurMatch[2];
    EXPECT_EQ(run.LStratTime, TimeNumToStr(ended, true));
    EXPECT_EQ(run.nike, runs.RankingNames(listed).front());
    EXPECT_TRUE(run.CLastFlg);
    EXPECT_EQ(run.StratTime, coming);
    EXPECT_EQ(run.SignCount, listed.signedUp);
    EXPECT_EQ(sysLines.size(), 3U);
    EXPECT_EQ(marquee.size(), 1U);
}

// The configuration's descriptions tell the player when a run's matches start: each names the
// period at which the server brings its run round, not a time of day the run's starts do not
// keep, so a run's ended match and its next one, listed apart by that period, agree with it.
TEST(StandInTournamentConfig, EachDescriptionNamesHowOftenItsRunComesRound) {
    const std::optional<MatchConfigFile> config = ReadMatchConfig(StandInTournament::ConfigFile());
    ASSERT_TRUE(config);
    const StandInMatchRuns runs(StandInTournament::ServerClock(), QStringLiteral("东风"));
    for (const StandInMatchRuns::Run& run : runs.Runs()) {
        SCOPED_TRACE(run.cid);
        const auto def = std::find_if(config->Defs.begin(), config->Defs.end(),
                                      [&](const MatchConfigDef& d) { return d.MId == run.cid; });
        ASSERT_NE(def, config->Defs.end());
        const QString period = TimeNumToStr(StandInMatchRuns::PeriodOf(run), false);
        EXPECT_TRUE(def->des.startsWith(QStringLiteral("每%1开赛一场").arg(period)))
            << def->des.toStdString();
    }
}

} // namespace
} // namespace corvana::test
