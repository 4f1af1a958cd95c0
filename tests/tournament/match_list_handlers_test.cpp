// The run list, next-run and ranking-page messages on the assembled client: what they write in
// the run records, when they switch the tournament off or are ignored, what a malformed message
// leaves, and which panel steps they take.
#include "match_runs_fixture.h"

namespace corvana::test {
namespace {

using MatchListHandler = MatchRunsFixture;

// Feeds run-list, next-run and ranking-page packets to the fixture's table and checks the records
// in CurMatch, the flags that switch the tournament off, the recorded panel calls and the views
// that rank pages produce. Packets come from ListOf, NextRun and RankPage, and most tests start
// from ListAndBind and find runs by CId with Run. Runs are numbered from 1 in CurMatch. A message
// counts only while a configuration is loaded or downloading; otherwise list and next-run messages
// switch the tournament off.
TEST_F(MatchListHandler, AListReplacesEveryRunWithAFreshOne) {
    t.CurMatch.resize(2);
    t.CurMatch[1].CId = 999;
    t.CurMatch[1].SignCount = 50;
    // Each entry gives a CId, a start in seconds, a duration and a base pool: 3600 shows as
    // 01:00:00, 1800 as 30分, a start of -1 as no start, and 3661 as 1小时1分1秒.
    table.Receive(ListOf({{101, 3600, 1800, 300}, {102, -1, 3661, 0}}));

    ASSERT_EQ(t.CurMatchNum(), 2);
    const MatchRun& first = t.CurMatch[1];
    EXPECT_EQ(first.CId, 101);
    EXPECT_EQ(first.StratTime, QStringLiteral("01:00:00"));
    EXPECT_EQ(first.Duration, 1800);
    EXPECT_EQ(first.CurStrDuration, QStringLiteral("30分"));
    EXPECT_EQ(first.PoolBase, 300);
    // It was 50 before the list, so the run is rebuilt, not updated.
    EXPECT_EQ(first.SignCount, 0);
    EXPECT_EQ(first.MatchIndex, 0);
    EXPECT_EQ(first.RankRows.size(), 1U);
    EXPECT_EQ(first.PrizeTab.size(), 1U);
    const MatchRun& second = t.CurMatch[2];
    EXPECT_EQ(second.CId, 102);
    EXPECT_TRUE(second.StratTime.isEmpty());
    EXPECT_EQ(second.CurStrDuration, QStringLiteral("1小时1分1秒"));
    // Taking a list makes no panel call.
    EXPECT_TRUE(calls.empty());
}

TEST_F(MatchListHandler, AListWithoutConfigurationOrRunsSwitchesTheTournamentOff) {
    const struct {
        const char* name;
        void (*arrange)(TournamentState&);
        int runs;
    } cases[] = {
        {"no checksum", [](TournamentState& s) { s.Md5_Server.clear(); }, 1},
        {"no address", [](TournamentState& s) { s.MatchFileUrl.clear(); }, 1},
        {"no runs", [](TournamentState&) {}, 0},
        {"nothing loaded or loading",
         [](TournamentState& s) {
             s.MatchCfgLoaded = false;
             s.MatchCfgDownloading = false;
         },
         1},
    };
    // Every field that the cases touch is set again each round, because state and calls carry over
    // between iterations.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        t.Md5_Server = kMd5;
        t.MatchFileUrl = kUrl;
        t.MatchCfgLoaded = true;
        t.CurMatch.resize(2);
        t.CurMatch[1].CId = 555;
        t.MatchListReady = true;
        t.MatchCfgDownloading = true;
        c.arrange(t);
        table.Receive(ListOf(std::vector<ListedRun>(static_cast<size_t>(c.runs), {101, 60, 1, 1})));
        EXPECT_FALSE(t.MatchCfgLoaded);
        EXPECT_FALSE(t.MatchCfgDownloading);
        EXPECT_FALSE(t.MatchListReady);
        EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("hide")});
        // The list was not applied, so the earlier run keeps its CId.
        EXPECT_EQ(t.CurMatch[1].CId, 555);
    }
}

// Being mid-download counts as configured: the list is taken and the download flag stays set.
TEST_F(MatchListHandler, AListDuringTheDownloadIsTaken) {
    t.MatchCfgLoaded = false;
    t.MatchCfgDownloading = true;
    table.Receive(ListOf({{103, 60, 1, 1}}));
    ASSERT_EQ(t.CurMatchNum(), 1);
    EXPECT_EQ(t.CurMatch[1].CId, 103);
    EXPECT_TRUE(t.MatchCfgDownloading);
}

TEST_F(MatchListHandler, AMalformedListKeepsTheRunsFilledBeforeTheFault) {
    ServerPacket list = ListOf({{101, 60, 1, 1}, {102, 120, 5, 2}});
    // The second entry gets a duration of -1, which faults the list at that run.
    list.Set("duration", 1, -1);
    table.Receive(list);
    // The count still comes from the packet; the faulting run keeps its CId and start, but its
    // Duration and PoolBase stay 0.
    ASSERT_EQ(t.CurMatchNum(), 2);
    EXPECT_EQ(t.CurMatch[1].Duration, 1);
    EXPECT_EQ(t.CurMatch[2].CId, 102);
    EXPECT_EQ(t.CurMatch[2].StratTime, QStringLiteral("00:02:00"));
    EXPECT_EQ(t.CurMatch[2].Duration, 0);
    EXPECT_EQ(t.CurMatch[2].PoolBase, 0);

    // a count of 20: the packet holds 18 entries
    ServerPacket longList(MSG_MATCH_LIST);
    // n says 20 while only 18 cids are set, so runs 19 and 20 stay empty; run 18 holds 200 + 17 =
    // 217.
    longList.Set("n", 20);
    for (int i = 0; i < 18; ++i)
        longList.Set("cid", i, 200 + i);
    table.Receive(longList);
    ASSERT_EQ(t.CurMatchNum(), 20);
    EXPECT_EQ(t.CurMatch[18].CId, 217);
    EXPECT_EQ(t.CurMatch[19].CId, 0);
}

ServerPacket NextRun(qint32 cid, qint64 start, qint32 duration) {
    return ServerPacket(MSG_MATCH_NEXT_RUN)
        .Set("cid", cid)
        .Set("start", start)
        .Set("duration", duration);
}

TEST_F(MatchListHandler, TheNextMatchRollsTheRunOverUnlessItsMatchIsRunning) {
    const struct {
        const char* name;
        qint16 getCmd75_3;
        qint64 next;
        QString start;
        QString nextTime;
    } cases[] = {
        {"waiting run rolls over", 0, 10800, QStringLiteral("03:00:00"), QString()},
        {"no next match leaves no start", 0, -1, QString(), QString()},
        {"a running match keeps its start", 1, 10800, QStringLiteral("01:00:00"),
         QStringLiteral("03:00:00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListAndBind();
        MatchRun& run = Run(101);
        run.SignCount = 9;
        run.CPstate = 1;
        // When getCmd75_3 and CMstate are 1, the message stores the new start as NextTime and
        // NextDuration instead of rolling the run over.
        run.CMstate = c.getCmd75_3;
        t.getCmd75_3 = c.getCmd75_3;
        table.Receive(NextRun(101, c.next, 3600));

        EXPECT_EQ(run.StratTime, c.start);
        EXPECT_EQ(run.NextTime, c.nextTime);
        // Rolling over takes the new duration and clears SignCount and CPstate; a running match
        // keeps 1800 and 30分.
        const bool rolled = c.getCmd75_3 != 1;
        EXPECT_EQ(run.Duration, rolled ? 3600 : 1800);
        EXPECT_EQ(run.NextDuration, rolled ? 0 : 3600);
        EXPECT_EQ(run.CurStrDuration, rolled ? QStringLiteral("1小时") : QStringLiteral("30分"));
        EXPECT_EQ(run.SignCount, rolled ? 0 : 9);
        EXPECT_EQ(run.CPstate, rolled ? 0 : 1);
        // the rolled run's prizes come from its definition and its base pool of 300
        EXPECT_EQ(run.PrizeTab[0].Prize, rolled ? QStringLiteral("150个翡翠") : QString());
        // The flag is cleared in every case, so the next message for the run rolls it over, as the
        // following test shows.
        EXPECT_EQ(t.getCmd75_3, 0);
        EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("PageRefresh 101")});
        // the list rows follow: run 102 has no start, 101 one only when it has a next match
        EXPECT_EQ(t.CurMatchShowNum(), c.start.isEmpty() ? 1 : 2);
    }
}

TEST_F(MatchListHandler, ARunningMatchRollsOverOnTheFollowingNextRun) {
    ListAndBind();
    t.getCmd75_3 = 1;
    table.Receive(NextRun(103, 10800, 600));
    // Run 103 was listed at 7200, shown as 02:00:00; the first message is held as its next match,
    // and because that message cleared getCmd75_3, the second rolls the run to 14400 with duration
    // 900.
    EXPECT_EQ(Run(103).StratTime, QStringLiteral("02:00:00"));
    table.Receive(NextRun(103, 14400, 900));
    EXPECT_EQ(Run(103).StratTime, QStringLiteral("04:00:00"));
    EXPECT_EQ(Run(103).Duration, 900);
}

TEST_F(MatchListHandler, ANextRunForNoListedRunOrWithoutConfigurationChangesNoRun) {
    ListAndBind();
    t.getCmd75_3 = 1;
    // 104 is not listed, so nothing is called and getCmd75_3 stays 1; the flag is cleared only
    // when a run matches.
    table.Receive(NextRun(104, 10800, 600));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t.getCmd75_3, 1);

    // Without a loaded configuration the message calls hide and leaves run 101 as listed.
    t.MatchCfgLoaded = false;
    table.Receive(NextRun(101, 10800, 600));
    EXPECT_EQ(Run(101).StratTime, QStringLiteral("01:00:00"));
    EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("hide")});
}

ServerPacket RankPage(qint32 cid, qint64 start, int first,
                      std::vector<std::pair<QString, qint32>> rows) {
    ServerPacket page(MSG_MATCH_RANK_PAGE);
    page.Set("cid", cid)
        .Set("start", start)
        .Set("first", first)
        .Set("count", static_cast<qint64>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        page.Set("name", i, rows[static_cast<size_t>(i)].first)
            .Set("score", i, rows[static_cast<size_t>(i)].second);
    return page;
}

TEST_F(MatchListHandler, RankPagesFillTheRunsRowsAndTheOwnPlace) {
    ListAndBind();
    Run(101).SignCount = 20;
    table.Receive(
        RankPage(101, 3600, 1, {{QStringLiteral("北风"), 900}, {QStringLiteral("东风"), 750}}));
    const MatchRun& run = Run(101);
    // first=1 with two rows fills places 1 and 2 and leaves index 0 unused, so the size is 3.
    ASSERT_EQ(run.RankRows.size(), 3U);
    EXPECT_EQ(run.RankRows[1].RankName, QStringLiteral("北风"));
    EXPECT_EQ(run.RankRows[2].RankScore, 750);
    // The second row is the player's own, so MyPlace is 2 and MyScore 750.
    EXPECT_EQ(run.MyPlace, 2);
    EXPECT_EQ(run.MyScore, 750);
    EXPECT_EQ(calls,
              (std::vector<QString>{QStringLiteral("sortRun 101"), QStringLiteral("rankPage 101"),
                                    QStringLiteral("sortButton")}));
    ASSERT_EQ(views.size(), 1U);
    EXPECT_TRUE(views[0].repaintFirstPage);
    // The place shows against SignCount as 2/20, and the gap is the score one place above minus
    // the own score: 900 - 750 = 150.
    EXPECT_EQ(views[0].summary.place, QStringLiteral("2/20"));
    EXPECT_EQ(views[0].summary.score, QStringLiteral("750"));
    EXPECT_EQ(views[0].summary.gap, QStringLiteral("150"));

    // places 21..22 without the player: the page count only, the own place kept
    table.Receive(
        RankPage(101, 3600, 21, {{QStringLiteral("南风"), 10}, {QStringLiteral("西风"), 5}}));
    // Places 21 and 22 grow the list to 23 and leave places 3 to 20 empty; this page updates only
    // the page count and does not repaint the first page.
    ASSERT_EQ(run.RankRows.size(), 23U);
    EXPECT_EQ(run.RankRows[22].RankName, QStringLiteral("西风"));
    EXPECT_TRUE(run.RankRows[10].RankName.isEmpty());
    EXPECT_EQ(run.MyPlace, 2);
    ASSERT_EQ(views.size(), 2U);
    EXPECT_FALSE(views[1].repaintFirstPage);
    EXPECT_EQ(views[1].pageCount, 3);

    // a later first page that ends earlier cuts the list
    table.Receive(RankPage(101, 3600, 1, {{QStringLiteral("东风"), 990}}));
    // A one-row first page drops every row after place 1; the player now leads, so the gap is 0.
    EXPECT_EQ(run.RankRows.size(), 2U);
    EXPECT_EQ(run.MyPlace, 1);
    EXPECT_EQ(views.back().summary.gap, QStringLiteral("0"));
}

TEST_F(MatchListHandler, RankSummaryWithoutAPlace) {
    ListAndBind();
    table.Receive(RankPage(103, 7200, 1, {{QStringLiteral("北风"), 900}}));
    ASSERT_EQ(views.size(), 1U);
    // With no own place the score shows as 0 and the gap is the leader's 900 minus 0.
    EXPECT_EQ(views[0].summary.place, QStringLiteral("无排名"));
    EXPECT_EQ(views[0].summary.score, QStringLiteral("0"));
    EXPECT_EQ(views[0].summary.gap, QStringLiteral("900"));
}

TEST_F(MatchListHandler, RankPagesForAnotherMatchAreIgnored) {
    const struct {
        const char* name;
        qint32 cid;
        qint64 start;
        bool configured;
    } cases[] = {
        {"unknown run", 104, 3600, true},
        {"another start", 101, 3601, true},
        {"a run without a start", 102, 0, true},
        {"no configuration", 101, 3600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListAndBind();
        t.MatchCfgLoaded = c.configured;
        // 3601 differs from run 101's start of 3600, and run 102 has no start to match; none of
        // these cases calls hide, unlike a next-run message without configuration.
        table.Receive(RankPage(c.cid, c.start, 1, {{QStringLiteral("东风"), 5}}));
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(Run(101).RankRows.size(), 1U);
        EXPECT_EQ(Run(101).MyPlace, 0);
    }
}

TEST_F(MatchListHandler, AnEmptyRankPageOnlyNamesTheRun) {
    ListAndBind();
    table.Receive(RankPage(103, 7200, 1, {}));
    // An empty page still names the run for sorting but makes no page or button call and adds no
    // rows.
    EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("sortRun 103")});
    EXPECT_EQ(Run(103).RankRows.size(), 1U);
}

TEST_F(MatchListHandler, AMalformedRankPageKeepsTheRowsBeforeTheFault) {
    ListAndBind();
    ServerPacket page =
        RankPage(101, 3600, 1, {{QStringLiteral("北风"), 900}, {QStringLiteral("东风"), 5}});
    // A score of -5 faults the page at its second row: the first row is kept, the second keeps its
    // name, the own place is not set, and only sortRun follows.
    page.Set("score", 1, -5);
    table.Receive(page);
    EXPECT_EQ(Run(101).RankRows[1].RankScore, 900);
    EXPECT_EQ(Run(101).RankRows[2].RankName, QStringLiteral("东风"));
    EXPECT_EQ(Run(101).MyPlace, 0);
    EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("sortRun 101")});

    // seven rows said, six in the packet
    ServerPacket seven = RankPage(103, 7200, 1, {});
    // count says 7 while six rows are set, so RankRows still grows to 8 with place 7 left empty.
    seven.Set("count", 7);
    for (int i = 0; i < 6; ++i)
        seven.Set("name", i, QStringLiteral("p%1").arg(i)).Set("score", i, 100 - i);
    table.Receive(seven);
    ASSERT_EQ(Run(103).RankRows.size(), 8U);
    EXPECT_EQ(Run(103).RankRows[6].RankName, QStringLiteral("p5"));
    EXPECT_TRUE(Run(103).RankRows[7].RankName.isEmpty());
}

} // namespace
} // namespace corvana::test
