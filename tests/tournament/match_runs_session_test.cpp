// The stand-in server's tournament runs reaching the assembled client over loopback: the run
// list, sign-up counts, pool and reminder after the login, a ranking asked for and answered in
// pages, and what the server says between hands.
#include "match_runs_fixture.h"
#include "protocol/match_config_messages.h"
#include "protocol/session_messages.h"
#include "support/table_server/hand_server.h"
#include "support/table_server/stand_in_match_play.h"
#include "support/table_server/stand_in_match_runs.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "tournament/match_binding.h"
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

// What the server says between hands, taken by a client that holds the server's runs: the
// champion of a match only once that match, which the list showed and started, has ended; never
// one of a match before the server's clock started the list.
class MatchRunsBetweenHands : public MatchRunsFixture {
protected:
    // The login's opening, the first list page binding the runs to their definitions.
    void SetUp() override {
        MatchRunsFixture::SetUp();
        t.MatchCfgParsed = true; // the fixture's definitions
        recorder.showFirstListPage = [] { return true; };
        Take(runs.Opening());
        BindMatchRuns(t);
        Take({play.MyList()});
    }

    void Take(const std::vector<GamePacket>& packets) {
        for (const GamePacket& packet : packets)
            table.Receive(packet);
    }

    // The list's rows of ended matches: one for each run whose last match has its champion.
    std::vector<MatchRun> EndedRows() const {
        std::vector<MatchRun> ended;
        std::copy_if(t.CurMatchShow.begin() + 1, t.CurMatchShow.end(), std::back_inserter(ended),
                     [](const MatchRun& row) { return row.CLastFlg; });
        return ended;
    }

    const qint64 clock = StandInTournament::ServerClock();
    StandInMatchRuns runs{clock, QStringLiteral("东风")};
    StandInMatchPlay play{runs};
};

// The player's match runs through his hands: its champion comes after its end, and its row, the
// only ended one, carries his own place, so its card shows his place and prize.
TEST_F(MatchRunsBetweenHands, ThePlayersFinishedMatchIsTheOneAnnounced) {
    EXPECT_TRUE(runs.AfterHand(clock).empty()) << "a champion before any match ran";
    const qint32 cid = runs.Runs().front().cid;
    Take({play.SignUpAnswer(BuildMatchSignUpPacket(cid))});
    const ListedRun played = runs.Runs().front();
    Take(play.StartsDue(played.start));
    constexpr qint32 kHandSeconds = 60;
    qint64 now = played.start;
    for (int hand = 0; hand < StandInMatchPlay::kHandsPerMatch; ++hand) {
        now += kHandSeconds;
        Take(play.AfterHand(now));
        if (hand + 1 < StandInMatchPlay::kHandsPerMatch) {
            EXPECT_TRUE(runs.AfterHand(now).empty()) << "a champion while the match ran";
        }
    }
    const std::vector<GamePacket> announced = runs.AfterHand(now);
    ASSERT_EQ(announced.size(), 1U);
    Take(announced);
    EXPECT_TRUE(runs.AfterHand(now).empty()) << "the champion announced twice";

    const std::vector<MatchRun> ended = EndedRows();
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_EQ(ended[0].CId, cid);
    EXPECT_EQ(ended[0].LStratTime, TimeNumToStr(played.start, true));
    EXPECT_EQ(ended[0].LastRankTime, ended[0].LStratTime) << "the card names no place of his";
    EXPECT_EQ(ended[0].MyPlace, StandInMatchRuns::kOwnPlace);
    EXPECT_EQ(ended[0].nike, runs.RankingNames(played).front());
    EXPECT_TRUE(
        std::find(
            sysLines.begin(), sysLines.end(),
            QStringLiteral("冠军(%1)：%2").arg(TimeNumToStr(played.start, true), ended[0].nike)) !=
        sysLines.end());
}

// A match that starts without the player goes on for its duration: its champion comes once the
// server's clock has passed its end, and the run's next match opens with its other players.
TEST_F(MatchRunsBetweenHands, AMatchWithoutThePlayerIsAnnouncedAfterItsDuration) {
    const ListedRun first = runs.Runs().front();
    Take(play.StartsDue(first.start));
    const qint64 end = first.start + first.duration;
    EXPECT_TRUE(runs.AfterHand(end - 1).empty()) << "a champion while the match ran";
    const std::vector<GamePacket> announced = runs.AfterHand(end);
    ASSERT_EQ(announced.size(), 1U);
    Take(announced);

    const std::vector<MatchRun> ended = EndedRows();
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_EQ(ended[0].LStratTime, TimeNumToStr(first.start, true));
    EXPECT_NE(ended[0].LastRankTime, ended[0].LStratTime) << "a place in a match he missed";
    EXPECT_EQ(ended[0].nike, runs.RankingNames(first).front());
    EXPECT_EQ(runs.Runs().front().signedUp, first.signedUp);
    EXPECT_EQ(runs.Runs().front().start, first.start + StandInMatchRuns::PeriodOf(first));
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
