// The own rank and the final rank in the assembled client: the run's place and score, the
// ranking panel's summary and the congratulation for a prize.
#include "match_run_fixture.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

using MatchResultHandlers = MatchRunFixture;

// Builds an own or final rank packet for run 101; start defaults to 09:00:00 so that it matches
// the run's start.
ServerPacket Rank(quint8 type, qint64 place, qint64 score, qint32 start = kNine) {
    return std::move(ServerPacket(type)
                         .Set("id", kRunId)
                         .Set("start", start)
                         .Set("place", place)
                         .Set("score", score));
}

// The summary is place/SignCount, or 无排名 for place 0, then the score, then the gap. The gap is the
// score of RankRows[1] minus the own score, 200 - 150 = 50, and 0 for place 1 or when only element
// 0 exists. An own rank of 0 keeps the earlier place, while a final rank of 0 clears it, and only
// the final rank hides the refresh button.
TEST_F(MatchResultHandlers, TheSummaryShowsPlaceScoreAndGap) {
    const struct {
        const char* name;
        quint8 type;
        qint16 placeBefore;
        qint64 place;
        int rankRows; // elements of RankRows, element 0 included
        qint16 placeAfter;
        const char* summary;
    } cases[] = {
        {"third of 25", MSG_MATCH_MY_RANK, 0, 3, 4, 3, "3/25 150 50"},
        {"the leader", MSG_MATCH_MY_RANK, 0, 1, 4, 1, "1/25 150 0"},
        {"no ranking page yet", MSG_MATCH_MY_RANK, 0, 3, 1, 3, "3/25 150 0"},
        {"own rank 0 keeps the place", MSG_MATCH_MY_RANK, 4, 0, 4, 4, "4/25 150 50"},
        {"own rank 0 with none known", MSG_MATCH_MY_RANK, 0, 0, 4, 0, "无排名 150 50"},
        {"final rank 0 forgets the place", MSG_MATCH_FINAL_RANK, 4, 0, 4, 0, "无排名 150 50"},
        {"final third", MSG_MATCH_FINAL_RANK, 0, 3, 4, 3, "3/25 150 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture persists across the cases, so the run is reset each time.
        Run().SignCount = 25;
        Run().MyPlace = c.placeBefore;
        Run().RankRows.assign(static_cast<size_t>(c.rankRows), MatchRankRow{});
        // Row 1 is the leader that the gap is measured against.
        if (c.rankRows > 1)
            Run().RankRows[1] = {QStringLiteral("领先者"), 200};
        calls.clear();

        table.Receive(Rank(c.type, c.place, 150));

        EXPECT_EQ(Run().MyPlace, c.placeAfter);
        EXPECT_EQ(Run().MyScore, 150);
        EXPECT_TRUE(calls.contains(QStringLiteral("setRankingRun 101")));
        EXPECT_TRUE(calls.contains(QStringLiteral("showRankingButton")));
        EXPECT_TRUE(
            calls.contains(QStringLiteral("showRankingSummary ") + QString::fromUtf8(c.summary)));
        EXPECT_EQ(calls.contains(QStringLiteral("hideRefreshButton")),
                  c.type == MSG_MATCH_FINAL_RANK);
    }
}

// When the view reports the button as shown, neither handler shows it again.
TEST_F(MatchResultHandlers, AShownRankingButtonIsLeftAlone) {
    rankingButtonShown = true;
    for (const quint8 type : {MSG_MATCH_MY_RANK, MSG_MATCH_FINAL_RANK}) {
        calls.clear();
        table.Receive(Rank(type, 2, 10));
        EXPECT_FALSE(calls.contains(QStringLiteral("showRankingButton"))) << int(type);
    }
}

// A final rank zeroes SortRequestTick. It congratulates only when the place falls in a prize row
// whose prize is not blank: place 2 falls in the second row, place 4 in no row, and a prize of
// spaces counts as blank. fillEmptyPrizeLine is the last panel step in each case.
TEST_F(MatchResultHandlers, TheFinalRankClearsTheRefreshLockAndCongratulatesAPrize) {
    const struct {
        const char* name;
        qint64 place;
        QString prize; // the run's prize for 2nd and 3rd
        QStringList lines;
    } cases[] = {
        {"a prize",
         2,
         QStringLiteral("2000金币"),
         {QStringLiteral("恭喜您在09:00:00开始的比赛中取得第2名!"),
          QStringLiteral("获得2000金币!")}},
        {"a prize of spaces", 3, QStringLiteral("  "), {}},
        {"no prize for the place", 4, QStringLiteral("2000金币"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run().PrizeTab = {{QStringLiteral("第1名"), QStringLiteral("8000金币"), QString()},
                          {QStringLiteral("第2-3名"), c.prize, QString()}};
        t.SortRequestTick = 99;
        calls.clear();
        lines.clear();
        table.Receive(Rank(MSG_MATCH_FINAL_RANK, c.place, 10));
        EXPECT_EQ(t.SortRequestTick, 0);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(calls.last(), QStringLiteral("fillEmptyPrizeLine"));
    }
}

// A start other than the run's, an unknown id, or a configuration that is not loaded each leave
// the place and the view untouched.
TEST_F(MatchResultHandlers, OtherRunsStartsAndAnUnloadedTournamentChangeNothing) {
    Run().MyPlace = 7;
    for (const quint8 type : {MSG_MATCH_MY_RANK, MSG_MATCH_FINAL_RANK}) {
        table.Receive(Rank(type, 2, 10, kTen));
        table.Receive(ServerPacket(type).Set("id", 999).Set("start", kNine).Set("place", 2));
    }
    t.MatchCfgLoaded = false;
    for (const quint8 type : {MSG_MATCH_MY_RANK, MSG_MATCH_FINAL_RANK})
        table.Receive(Rank(type, 2, 10));
    EXPECT_EQ(Run().MyPlace, 7);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

// A place above 32767, a negative place, or a score of 0x80000000 ends the packet before the place
// or the score is stored and before any panel step.
TEST_F(MatchResultHandlers, AMalformedFieldStopsTheResultWhereItIsTaken) {
    const struct {
        const char* name;
        quint8 type;
        qint64 place;
        qint64 score;
    } cases[] = {
        {"own rank, place above 32767", MSG_MATCH_MY_RANK, 40000, 10},
        {"own rank, negative score", MSG_MATCH_MY_RANK, 2, 0x80000000LL},
        {"final rank, place above 32767", MSG_MATCH_FINAL_RANK, 40000, 10},
        {"final rank, negative place", MSG_MATCH_FINAL_RANK, -5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run().MyPlace = 7;
        table.Receive(Rank(c.type, c.place, c.score));
        EXPECT_EQ(Run().MyPlace, 7);
        EXPECT_EQ(Run().MyScore, 0);
        EXPECT_TRUE(calls.isEmpty());
    }
    // The client goes on with the next result.
    table.Receive(Rank(MSG_MATCH_MY_RANK, 2, 10));
    // A well-formed rank after the bad ones is stored, so nothing from them lingers.
    EXPECT_EQ(Run().MyPlace, 2);
}

} // namespace
} // namespace corvana::test
