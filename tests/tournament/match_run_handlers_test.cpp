// The sign-up and sign-out results, the player's run list and the run state in the assembled
// client: what each branch does to the run, which panel steps it takes and what it shows.
#include "match_run_fixture.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

const QString kJadeOfPool = QStringLiteral("500个翡翠"); // half of a pool of 1000
const QString kJadeOfBase = QStringLiteral("150个翡翠"); // half of the base of 300

using MatchSignResults = MatchRunFixture;

// A sign-up result for run 101 with a count of 12 and a pool of 1000; result 1 is accepted and 0
// refused.
ServerPacket SignUp(qint32 start, int result, qint32 cid = kRunId) {
    return std::move(ServerPacket(MSG_MATCH_SIGNUP_RESULT)
                         .Set("id", cid)
                         .Set("start", start)
                         .Set("result", result)
                         .Set("count", 12)
                         .Set("pool", 1000)
                         .Set("text", QStringLiteral("报名成功")));
}

// An accepted sign-up at the current start marks the run, takes the count, stamps SignTick with
// the clock and recomputes the prize from the pool; it also rebuilds the shown rows and refreshes
// the card. At the next or a later start, the run moves to that start and goes back to waiting
// without a refresh. An earlier start and a refusal change nothing, yet every case shows the line
// with the start it names.
TEST_F(MatchSignResults, SignUpTakesTheStartItNames) {
    const struct {
        const char* name;
        qint32 start;
        int result;
        QString stratTime; // afterwards
        bool signedUp;
        bool refreshed; // rows rebuilt and the card refreshed
    } cases[] = {
        {"the current start", kNine, 1, Clock(kNine), true, true},
        {"the next start", kTen, 1, Clock(kTen), true, false},
        {"a later start", kEleven, 1, Clock(kEleven), true, false},
        {"an earlier start", kEight, 1, Clock(kNine), false, false},
        {"refused", kNine, 0, Clock(kNine), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The run is put back for each case. CMstate 7 is just a nonzero value that shows whether
        // it gets reset, and one empty prize column receives the recomputed amount.
        Run().StratTime = Clock(kNine);
        Run().CPstate = 0;
        Run().CMstate = 7;
        Run().SignTick = 0;
        Run().SignCount = 3;
        Run().PrizeTab.assign(1, PrizeColumn{});
        // With only element 0 the shown count is 0, so a count of 1 afterwards means the rows were
        // rebuilt.
        t.CurMatchShow.resize(1);
        calls.clear();
        lines.clear();

        table.Receive(SignUp(c.start, c.result));

        EXPECT_EQ(Run().StratTime, c.stratTime);
        EXPECT_EQ(Run().CPstate, c.signedUp ? 1 : 0);
        EXPECT_EQ(Run().SignCount, c.signedUp ? 12 : 3);
        // 5000 is the driver time that SetUp advanced to.
        EXPECT_EQ(Run().SignTick, c.signedUp ? 5000 : 0);
        // Only a move to another start puts the run back to waiting.
        EXPECT_EQ(Run().CMstate, c.signedUp && !c.refreshed ? 0 : 7);
        EXPECT_EQ(Run().PrizeTab[0].Prize, c.signedUp ? kJadeOfPool : QString());
        EXPECT_EQ(t.CurMatchShowNum(), c.refreshed ? 1 : 0);
        EXPECT_EQ(calls,
                  c.refreshed ? QStringList{QStringLiteral("detailRefresh 101")} : QStringList{});
        EXPECT_EQ(lines, QStringList{QStringLiteral("报名(") + Clock(c.start) +
                                     QStringLiteral(")：报名成功")});
    }
}

// Starts compare by time of day, so 00:05:00 counts as earlier than 23:55:00 and is ignored;
// clearing NextTime keeps it from matching the next start.
TEST_F(MatchSignResults, LaterMeansLaterInTheDay) {
    Run().StratTime = Clock(23 * 3600 + 55 * 60);
    Run().NextTime.clear();
    table.Receive(SignUp(5 * 60, 1)); // 00:05:00 comes before 23:55:00
    EXPECT_EQ(Run().StratTime, QStringLiteral("23:55:00"));
    EXPECT_EQ(Run().CPstate, 0);
    EXPECT_EQ(lines.size(), 1);
}

// State 1 unmarks the run, stamps SignTick and refreshes the card, while state 0 leaves the run
// marked. The text is shown either way, without the start that sign-ups add.
TEST_F(MatchSignResults, SignOutTakesTheRunOffTheList) {
    for (const int result : {1, 0}) {
        SCOPED_TRACE(result);
        Run().CPstate = 1;
        Run().SignTick = 0;
        calls.clear();
        lines.clear();
        table.Receive(ServerPacket(MSG_MATCH_SIGNOUT_RESULT)
                          .Set("id", kRunId)
                          .Set("state", result)
                          .Set("text", QStringLiteral("已退出")));
        EXPECT_EQ(Run().CPstate, result == 1 ? 0 : 1);
        EXPECT_EQ(Run().SignTick, result == 1 ? 5000 : 0);
        EXPECT_EQ(calls,
                  result == 1 ? QStringList{QStringLiteral("detailRefresh 101")} : QStringList{});
        EXPECT_EQ(lines, QStringList{QStringLiteral("已退出")});
    }
}

// Id 999, id 0 and a sign-out for 999 find no run, so neither the run nor the view changes and no
// line is shown.
TEST_F(MatchSignResults, AnUnknownRunChangesAndShowsNothing) {
    const MatchRun before = Run();
    for (const GamePacket& packet :
         {GamePacket(SignUp(kNine, 1, 999)), GamePacket(SignUp(kNine, 1, 0)),
          GamePacket(ServerPacket(MSG_MATCH_SIGNOUT_RESULT).Set("id", 999).Set("state", 1))}) {
        table.Receive(packet);
        EXPECT_EQ(Run().CPstate, before.CPstate);
        EXPECT_EQ(Run().SignTick, before.SignTick);
    }
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(calls.isEmpty());
}

// A result that arrives while the configuration is not loaded or the list is not ready clears
// loaded, ready and downloading and hides the entry points, without touching the run.
TEST_F(MatchSignResults, ResultsBeforeTheListIsReadySwitchTheTournamentOff) {
    const struct {
        const char* name;
        quint8 type;
        bool loaded;
        bool ready;
    } cases[] = {
        {"sign-up, nothing loaded", MSG_MATCH_SIGNUP_RESULT, false, true},
        {"sign-up, list not ready", MSG_MATCH_SIGNUP_RESULT, true, false},
        {"sign-out, nothing loaded", MSG_MATCH_SIGNOUT_RESULT, false, true},
        {"sign-out, list not ready", MSG_MATCH_SIGNOUT_RESULT, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.MatchCfgLoaded = c.loaded;
        t.MatchListReady = c.ready;
        t.MatchCfgDownloading = true;
        calls.clear();
        table.Receive(ServerPacket(c.type).Set("id", kRunId).Set("start", kNine).SetByte(24, 1));
        EXPECT_FALSE(t.MatchCfgLoaded);
        EXPECT_FALSE(t.MatchListReady);
        EXPECT_FALSE(t.MatchCfgDownloading);
        EXPECT_EQ(calls, QStringList{QStringLiteral("hideEntryPoints")});
        EXPECT_EQ(Run().CPstate, 0);
        EXPECT_TRUE(lines.isEmpty());
    }
}

// A count of 40000 stops the sign-up before the run is marked or the line is shown; the next
// well-formed sign-up is handled in full.
TEST_F(MatchSignResults, AMalformedCountStopsTheSignUpAndTheClientGoesOn) {
    table.Receive(ServerPacket(MSG_MATCH_SIGNUP_RESULT)
                      .Set("id", kRunId)
                      .Set("start", kNine)
                      .Set("result", 1)
                      .Set("count", 40000));
    EXPECT_EQ(Run().CPstate, 0);
    EXPECT_TRUE(lines.isEmpty());

    table.Receive(SignUp(kNine, 1));
    EXPECT_EQ(Run().CPstate, 1);
    EXPECT_EQ(lines.size(), 1);
}

using MatchMyList = MatchRunFixture;

// Writes the entry count n, then id, start and state at each index i.
ServerPacket MyList(std::initializer_list<std::tuple<qint64, qint64, int>> entries) {
    ServerPacket packet(MSG_MATCH_MY_LIST);
    packet.Set("n", static_cast<qint64>(entries.size()));
    int i = 0;
    for (const auto& [id, start, state] : entries) {
        packet.Set("id", i, id).Set("start", i, start).Set("state", i, state);
        ++i;
    }
    return packet;
}

// An empty list sets MyListReceived. The first page is tried only when the configuration is parsed
// and not downloading. The rows are built before the view is asked, so the count is 1 even when
// the page fails; a failure turns loaded and ready off, while a success sets ready.
TEST_F(MatchMyList, AnEmptyListBuildsTheFirstPageWhenTheConfigurationIsRead) {
    const struct {
        const char* name;
        bool downloading;
        bool parsed;
        bool pageBuilds;
        bool pageTried;
        bool loadedAfter;
        bool readyAfter;
    } cases[] = {
        {"read, the page builds", false, true, true, true, true, true},
        {"read, the page fails", false, true, false, true, false, false},
        {"downloading", true, true, true, false, true, false},
        {"not parsed yet", false, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.MatchCfgDownloading = c.downloading;
        t.MatchCfgLoaded = true;
        t.MatchCfgParsed = c.parsed;
        t.MatchListReady = false;
        t.MyListReceived = false;
        t.CurMatchShow.resize(1);
        pageBuilds = c.pageBuilds;
        calls.clear();
        table.Receive(MyList({}));
        EXPECT_TRUE(t.MyListReceived);
        EXPECT_EQ(Run().CPstate, 0);
        EXPECT_EQ(calls.contains(QStringLiteral("showFirstListPage")), c.pageTried);
        EXPECT_EQ(t.CurMatchShowNum(), c.pageTried ? 1 : 0);
        EXPECT_EQ(t.MatchCfgLoaded, c.loadedAfter);
        EXPECT_EQ(t.MatchListReady, c.readyAfter);
    }
}

// Each listed run gets CPstate 1, SignTick 5000, and CMstate 0 from an entry state of 0. With no
// stored start the listed one is taken. An earlier start becomes current and pushes 09:00:00 to
// next, while a later start becomes next. In both moves NextDuration becomes 1800, the run's own
// duration.
TEST_F(MatchMyList, EachListedRunIsSignedUpAtTheStartItNames) {
    const struct {
        const char* name;
        QString stored;
        qint32 listed;
        QString stratTime;
        QString nextTime;
    } cases[] = {
        {"no start yet", QString(), kNine, Clock(kNine), Clock(kTen)},
        {"the same start", Clock(kNine), kNine, Clock(kNine), Clock(kTen)},
        {"an earlier start", Clock(kNine), kEight, Clock(kEight), Clock(kNine)},
        {"a later start", Clock(kNine), kEleven, Clock(kNine), Clock(kEleven)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run().StratTime = c.stored;
        Run().NextTime = Clock(kTen);
        Run().NextDuration = 3600;
        Run().CPstate = 0;
        Run().CMstate = 1;
        table.Receive(MyList({{kRunId, c.listed, 0}}));
        EXPECT_EQ(Run().StratTime, c.stratTime);
        EXPECT_EQ(Run().NextTime, c.nextTime);
        const bool moved = !c.stored.isEmpty() && c.listed != kNine;
        EXPECT_EQ(Run().NextDuration, moved ? 1800 : 3600);
        EXPECT_EQ(Run().CPstate, 1);
        EXPECT_EQ(Run().CMstate, 0);
        EXPECT_EQ(Run().SignTick, 5000);
    }
}

// An entry with state 2 sets CMstate 1 and, unless the view reports the button as shown, shows the
// ranking button for run 101. Entry 999 matches no run, and the first page is tried after the
// entries.
TEST_F(MatchMyList, ARunningEntryTurnsTheRankingButtonOnUnlessItIsShown) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        rankingButtonShown = shown;
        calls.clear();
        table.Receive(MyList({{999, kNine, 2}, {kRunId, kNine, 2}}));
        EXPECT_EQ(Run().CMstate, 1);
        QStringList expected;
        if (!shown)
            expected << QStringLiteral("showRankingButton") << QStringLiteral("setRankingRun 101");
        expected << QStringLiteral("showFirstListPage");
        EXPECT_EQ(calls, expected);
    }
}

// With an empty Md5_Server the list is refused: loaded and ready go off, the entry points are
// hidden and MyListReceived stays false.
TEST_F(MatchMyList, RefusedOrIgnoredBeforeTheConfiguration) {
    t.Md5_Server.clear();
    table.Receive(MyList({{kRunId, kNine, 0}}));
    EXPECT_FALSE(t.MatchCfgLoaded);
    EXPECT_FALSE(t.MatchListReady);
    EXPECT_FALSE(t.MyListReceived);
    EXPECT_EQ(calls, QStringList{QStringLiteral("hideEntryPoints")});
    EXPECT_EQ(Run().CPstate, 0);

    // Neither loaded nor on its way: ignored, nothing switched off.
    calls.clear();
    table.Receive(MyList({{kRunId, kNine, 0}}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(Run().CPstate, 0);
    EXPECT_FALSE(t.MyListReceived);
}

// Run 102 at index 2 is a copy of run 101 with its 09:00:00 start. Its entry carries a malformed
// start, so processing stops there: the first entry's earlier start has been applied,
// MyListReceived is set and no page is built.
TEST_F(MatchMyList, AMalformedEntryKeepsTheEntriesBeforeIt) {
    MatchRun second = Run();
    second.CId = 102;
    t.CurMatch.push_back(second);
    table.Receive(MyList({{kRunId, kEight, 0}, {102, 0x80000000LL, 0}}));
    EXPECT_TRUE(t.MyListReceived);
    EXPECT_EQ(Run().StratTime, Clock(kEight));
    // The second entry was marked before its start was read.
    EXPECT_EQ(t.CurMatch[2].CPstate, 1);
    EXPECT_EQ(t.CurMatch[2].StratTime, Clock(kNine));
    EXPECT_TRUE(calls.isEmpty()); // no page built

    // A later empty list still builds the page, so the stop leaves no lock behind.
    table.Receive(MyList({}));
    EXPECT_EQ(calls, QStringList{QStringLiteral("showFirstListPage")});
}

// The count of 200 runs past the packet; entry 27 is still applied, giving the run 11:00:00 as its
// next start, and the page is not built.
TEST_F(MatchMyList, ACountPastThePacketStopsAfterTheEntriesThatFit) {
    ServerPacket packet(MSG_MATCH_MY_LIST);
    packet.Set("n", 200);
    for (int i = 0; i < 28; ++i)
        packet.Set("id", i, i == 27 ? kRunId : 500 + i).Set("start", i, kEleven);
    table.Receive(packet);
    EXPECT_EQ(Run().CPstate, 1); // entry 27, the last that fits
    EXPECT_EQ(Run().NextTime, Clock(kEleven));
    EXPECT_TRUE(calls.isEmpty());
}

using MatchStateTest = MatchRunFixture;

// A state packet for run 101 at 09:00:00 unless another start is given.
ServerPacket State(int state, qint32 start = kNine) {
    return std::move(ServerPacket(MSG_MATCH_STATE)
                         .Set("id", kRunId)
                         .Set("start", start)
                         .Set("state", state)
                         .Set("text", QStringLiteral("通知")));
}

// State 1 at the run's start clears CLastFlg, LStratTime and nike, sets CMstate 1, and shows the
// start line followed by the text. A joined run sets getCmd75_3 to 1, loses its last ranking time,
// cuts LPrizeTab and RankRows to element 0 and shows the ranking button; with an open panel it
// also restarts the panel and zeroes SortRequestTick. An unjoined run loses its start and SignTick
// and leaves the shown list. pageRefresh comes last in every case.
TEST_F(MatchStateTest, AStartRunsTheJoinedMatchAndDropsAnUnjoinedOne) {
    for (const bool joined : {true, false}) {
        for (const bool panel : {false, true}) {
            SCOPED_TRACE(testing::Message() << "joined " << joined << ", panel " << panel);
            Run().StratTime = Clock(kNine);
            Run().CPstate = joined ? 1 : 0;
            Run().SignTick = 77;
            Run().CLastFlg = true;
            Run().LStratTime = Clock(kEight);
            Run().nike = QStringLiteral("冠军");
            Run().LastRankTime = Clock(kEight);
            Run().LPrizeTab.assign(3, PrizeColumn{QStringLiteral("第1名"), QString(), QString()});
            Run().RankRows.resize(4);
            t.SortRequestTick = 99;
            rankingPanelShown = panel;
            calls.clear();
            lines.clear();

            table.Receive(State(1));

            EXPECT_FALSE(Run().CLastFlg);
            EXPECT_TRUE(Run().LStratTime.isEmpty());
            EXPECT_TRUE(Run().nike.isEmpty());
            EXPECT_EQ(lines, (QStringList{Clock(kNine) + QStringLiteral("比赛开始了！"),
                                          QStringLiteral("通知")}));
            QStringList expected;
            if (joined) {
                EXPECT_EQ(Run().CMstate, 1);
                EXPECT_EQ(t.getCmd75_3, 1);
                EXPECT_EQ(Run().StratTime, Clock(kNine));
                EXPECT_TRUE(Run().LastRankTime.isEmpty());
                EXPECT_EQ(Run().LPrizeTab.size(), 1U);
                EXPECT_EQ(Run().RankRows.size(), 1U);
                EXPECT_EQ(Run().SignTick, 77);
                EXPECT_EQ(t.SortRequestTick, panel ? 0 : 99);
                EXPECT_EQ(t.CurMatchShowNum(), 1);
                expected << QStringLiteral("showRankingButton")
                         << QStringLiteral("setRankingRun 101");
                if (panel)
                    expected << QStringLiteral("restartRankingPanel ") + Clock(kNine);
            } else {
                EXPECT_EQ(Run().CMstate, 1);
                EXPECT_EQ(t.getCmd75_3, 0);
                EXPECT_TRUE(Run().StratTime.isEmpty());
                EXPECT_EQ(Run().SignTick, 0);
                EXPECT_EQ(Run().LPrizeTab.size(), 3U);
                EXPECT_EQ(t.CurMatchShowNum(), 0); // gone from the list
            }
            expected << QStringLiteral("pageRefresh 101");
            EXPECT_EQ(calls, expected);
        }
    }
}

// States 2 and 3 end the run: both clear CPstate, CMstate, SignCount and SortRequestTick, store
// the state in getCmd75_3 and hide the refresh button. State 2 keeps the ranking, taking the start
// as LastRankTime, 25 as LCount and a copy of PrizeTab, and shows the button; state 3 drops
// LastRankTime, cuts RankRows and hides the ranking. A next match is promoted: 10:00:00 becomes
// the start, 3600 becomes Duration, SignTick is cleared and the prize becomes 150 jade from
// PoolBase 300. Without a next match, state 2 clears the start and state 3 keeps it.
TEST_F(MatchStateTest, AnEndKeepsOrDropsTheRankingAndPromotesTheNextMatch) {
    const struct {
        const char* name;
        int state;
        bool next;
        QString stratTime;
        QString lastRankTime;
        QStringList calls;
        QStringList lines;
    } cases[] = {
        {"ranked, no next match",
         2,
         false,
         QString(),
         Clock(kNine),
         {"hideRefreshButton", "showRankingButton", "setRankingRun 101", "pageRefresh 101"},
         {Clock(kNine) + QStringLiteral("比赛结束了！"), QStringLiteral("通知")}},
        {"ranked, next match",
         2,
         true,
         Clock(kTen),
         Clock(kNine),
         {"hideRefreshButton", "showRankingButton", "setRankingRun 101", "pageRefresh 101"},
         {Clock(kNine) + QStringLiteral("比赛结束了！"), QStringLiteral("通知")}},
        {"unranked, no next match",
         3,
         false,
         Clock(kNine),
         QString(),
         {"hideRefreshButton", "hideRanking", "pageRefresh 101"},
         {QStringLiteral("通知")}},
        {"unranked, next match",
         3,
         true,
         Clock(kTen),
         QString(),
         {"hideRefreshButton", "hideRanking", "pageRefresh 101"},
         {QStringLiteral("通知")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run().StratTime = Clock(kNine);
        Run().NextTime = c.next ? Clock(kTen) : QString();
        Run().CPstate = 1;
        Run().CMstate = 1;
        Run().SignCount = 25;
        Run().SignTick = 77;
        Run().LastRankTime = Clock(kEight);
        Run().PrizeTab = {{QStringLiteral("第1名"), QStringLiteral("奖品"), QString()},
                          {QStringLiteral("第2名"), QStringLiteral("奖品2"), QString()}};
        Run().RankRows.resize(4);
        t.SortRequestTick = 99;
        calls.clear();
        lines.clear();

        table.Receive(State(c.state));

        EXPECT_EQ(Run().CPstate, 0);
        EXPECT_EQ(Run().CMstate, 0);
        EXPECT_EQ(t.getCmd75_3, c.state);
        EXPECT_EQ(t.SortRequestTick, 0);
        EXPECT_EQ(Run().SignCount, 0);
        EXPECT_EQ(Run().StratTime, c.stratTime);
        EXPECT_EQ(Run().LastRankTime, c.lastRankTime);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(lines, c.lines);
        if (c.state == 2) {
            EXPECT_EQ(Run().LCount, 25);
            ASSERT_EQ(Run().LPrizeTab.size(), 2U);
            EXPECT_EQ(Run().LPrizeTab[1].Prize, QStringLiteral("奖品2"));
            EXPECT_EQ(Run().RankRows.size(), 4U);
        } else {
            EXPECT_EQ(Run().RankRows.size(), 1U);
        }
        if (c.next) {
            EXPECT_TRUE(Run().NextTime.isEmpty());
            EXPECT_EQ(Run().Duration, 3600);
            EXPECT_EQ(Run().CurStrDuration, TimeNumToStr(3600, false));
            EXPECT_EQ(Run().NextDuration, 0);
            EXPECT_EQ(Run().SignTick, 0);
            EXPECT_EQ(Run().PrizeTab[0].Prize, kJadeOfBase); // recomputed from the base
        } else {
            EXPECT_EQ(Run().Duration, 1800);
            EXPECT_EQ(Run().SignTick, 77);
        }
        // Promotion overwrote the durations, and the fixture persists across cases, so they are
        // put back.
        Run().Duration = 1800;
        Run().NextDuration = 3600;
        Run().CurStrDuration = TimeNumToStr(1800, false);
        Run().NextStrDuration = TimeNumToStr(3600, false);
    }
}

// On an end, an open panel also has its note hidden.
TEST_F(MatchStateTest, AnEndHidesTheNoteOfAnOpenRankingPanel) {
    rankingPanelShown = true;
    table.Receive(State(3));
    EXPECT_TRUE(calls.contains(QStringLiteral("hideRankingNote")));
}

// State 5 is only stored in CMstate and getCmd75_3; the text is shown and the page refreshed. A
// state for another start, 10:00:00, does the same without storing anything.
TEST_F(MatchStateTest, OtherStatesAreOnlyStoredAndOtherRunsOnlyShowTheText) {
    Run().CPstate = 1;
    table.Receive(State(5));
    EXPECT_EQ(Run().CMstate, 5);
    EXPECT_EQ(t.getCmd75_3, 5);
    EXPECT_EQ(Run().CPstate, 1);
    EXPECT_EQ(Run().StratTime, Clock(kNine));
    EXPECT_EQ(lines, QStringList{QStringLiteral("通知")});
    EXPECT_EQ(calls, QStringList{QStringLiteral("pageRefresh 101")});

    lines.clear();
    calls.clear();
    table.Receive(State(1, kTen)); // not the run's start
    EXPECT_EQ(Run().CMstate, 5);
    EXPECT_EQ(lines, QStringList{QStringLiteral("通知")});
    EXPECT_EQ(calls, QStringList{QStringLiteral("pageRefresh 101")});
}

// With the configuration neither loaded nor downloading, the state is ignored. While downloading,
// a start of -1 stops the packet, yet a well-formed state is then handled, so downloading alone is
// enough for it to be taken.
TEST_F(MatchStateTest, IgnoredBeforeTheConfigurationAndStoppedByAMalformedStart) {
    t.MatchCfgLoaded = false;
    table.Receive(State(1));
    EXPECT_EQ(Run().CMstate, 0);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(calls.isEmpty());

    t.MatchCfgDownloading = true;
    table.Receive(State(1, -1));
    EXPECT_EQ(Run().CMstate, 0);
    EXPECT_TRUE(lines.isEmpty());

    Run().CPstate = 1;
    table.Receive(State(1));
    EXPECT_EQ(Run().CMstate, 1);
}

} // namespace
} // namespace corvana::test
