// The arithmetic of the tournament's second tick: the once-a-second gate and the clock, the end
// of the refresh lock, the automatic sign-up window, the countdown table, the ranking
// countdown, the list row texts and the server-time re-request.
#include "protocol/packet_rings.h"
#include "tournament/second_tick.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// A tournament whose list is shown and whose clock was set by a reply at tick 10000.
TournamentState Synced(qint32 serverTime = 72000) {
    // The clock's reply tick and its last step tick both start at 10000, so the first second gate
    // measures from there.
    TournamentState t;
    t.MatchListReady = true;
    t.ServerTime = serverTime;
    t.ServerTimeTick = t.ServerTimeStepTick = 10000;
    return t;
}

TEST(SecondTick, TheGateWaitsForTheListTheClockAndTheSeat) {
    struct Case {
        const char* what;
        void (*spoil)(TournamentState&);
        bool seated;
    };
    // Each case breaks exactly one condition of Synced, or leaves the seat empty, so a refused
    // tick is traced to that one condition.
    const Case cases[] = {
        {"no list shown", [](TournamentState& t) { t.MatchListReady = false; }, true},
        {"no server time", [](TournamentState& t) { t.ServerTime = 0; }, true},
        {"no reply yet", [](TournamentState& t) { t.ServerTimeTick = 0; }, true},
        {"not seated", [](TournamentState&) {}, false},
    };
    for (const Case& c : cases) {
        TournamentState t = Synced();
        c.spoil(t);
        const qint32 before = t.ServerTime;
        // Even 40000 ms after the reply the refused tick leaves ServerTime untouched.
        EXPECT_FALSE(AdvanceServerClock(t, c.seated, 50000)) << c.what;
        EXPECT_EQ(t.ServerTime, before) << c.what;
    }
}

TEST(SecondTick, TheClockAdvancesInWholeSecondsOnceASecond) {
    TournamentState t = Synced();
    // Right after a reply the first tick works at once and adds nothing.
    ASSERT_TRUE(AdvanceServerClock(t, true, 10300));
    // The step tick moves to 10300 even though only 300 ms passed, so later seconds are counted
    // from this tick.
    EXPECT_EQ(t.ServerTime, 72000);
    EXPECT_EQ(t.ServerTimeStepTick, 10300);
    // 300, 600 and 999 ms after 10300 are all under a second, so the gate refuses them.
    for (qint64 now : {10600, 10900, 11299}) {
        EXPECT_FALSE(AdvanceServerClock(t, true, now)) << now;
    }
    ASSERT_TRUE(AdvanceServerClock(t, true, 12299)); // 1999 ms: one second, the rest dropped
    EXPECT_EQ(t.ServerTime, 72001);
    EXPECT_EQ(t.ServerTimeStepTick, 12299);
    // 13298 is 999 ms after 12299, one short of a second.
    EXPECT_FALSE(AdvanceServerClock(t, true, 13298));
    // 15299 is 3000 ms after 12299, so three seconds are added at once: 72001 becomes 72004.
    ASSERT_TRUE(AdvanceServerClock(t, true, 15299));
    EXPECT_EQ(t.ServerTime, 72004);
}

TEST(SecondTick, TheListClockShowsDateAndTimeWithoutTimeZone) {
    // Seconds are read from the Unix epoch with no zone offset, so 59 is 59 seconds into the
    // epoch's first day.
    EXPECT_EQ(ServerDateTimeText(1796936295), QStringLiteral("2026-12-10 20:58:15"));
    EXPECT_EQ(ServerDateTimeText(59), QStringLiteral("1970-01-01 00:00:59"));
}

TEST(SecondTick, TheRefreshLockEndsAfter15500Milliseconds) {
    struct Case {
        qint64 lock;
        qint64 now;
        bool ends;
    };
    // A lock of 0 means no lock and is never ended. With a lock taken at 1000 the end comes when
    // now minus lock reaches 15500: 16500 ends it, 16499 does not.
    const Case cases[] = {
        {0, 900000, false}, {1000, 16499, false}, {1000, 16500, true}, {1000, 40000, true}};
    for (const Case& c : cases) {
        qint64 lock = c.lock;
        EXPECT_EQ(EndRefreshLock(lock, c.now), c.ends) << c.lock << " " << c.now;
        // Ending the lock resets it to 0; otherwise it stays as it was.
        EXPECT_EQ(lock, c.ends ? 0 : c.lock);
    }
}

MatchRun WaitingRun(qint32 cid, const char* start) {
    MatchRun run;
    run.CId = cid;
    run.StratTime = QString::fromLatin1(start);
    return run;
}

// The start 20:01:30 is compared with the current clock text. A sign-up is sent only when the
// start is at most RemindSeconds ahead and still ahead: 90 s qualifies, 91 s and 0 s do not, and a
// window of 0 allows none.
TEST(SecondTick, AutomaticSignUpOnlyWithinTheWindowAndOncePerStart) {
    struct Case {
        const char* now;
        qint32 remind;
        bool signs;
    };
    const Case cases[] = {
        {"20:00:00", 90, true},  // 90 s ahead
        {"19:59:59", 90, false}, // 91 s ahead
        {"20:01:30", 90, false}, // the start itself
        {"20:00:00", 0, false},  // no window announced
    };
    for (const Case& c : cases) {
        TournamentState t = Synced();
        t.RemindSeconds = c.remind;
        t.CurMatch.push_back(WaitingRun(7, "20:01:30"));
        NetState net;
        AutoSignUp(t, net, QString::fromLatin1(c.now), 777);
        // A sign-up queues exactly one packet on the send ring and stamps the run's SignTick with
        // the given tick.
        EXPECT_EQ(HeldBytes(net.sendRing), c.signs ? kPacketSize : 0) << c.now;
        EXPECT_EQ(t.CurMatch[1].SignTick, c.signs ? 777 : 0) << c.now;
        if (c.signs) {
            const GamePacket packet = TakePacket(net.sendRing);
            EXPECT_EQ(packet[3], 72);
            // Byte 16 carries the run's CId, 7.
            EXPECT_EQ(packet[16], 7);
            // SignTick is now set, so a later second still inside the window sends nothing more
            // for this start.
            AutoSignUp(t, net, QStringLiteral("20:00:01"), 1777);
            EXPECT_EQ(HeldBytes(net.sendRing), 0) << "a second sign-up for the same start";
        }
    }
}

// A run already signed up (CPstate 1), running (CMstate 1), already stamped (SignTick 5) or
// without StratTime is skipped. This holds even with a 600 s window that covers the start.
TEST(SecondTick, RunsSignedOrStartedOrWithoutStartAreNotSignedUp) {
    TournamentState t = Synced();
    t.RemindSeconds = 600;
    MatchRun signedUp = WaitingRun(1, "20:05:00");
    signedUp.CPstate = 1;
    MatchRun running = WaitingRun(2, "20:05:00");
    running.CMstate = 1;
    MatchRun stamped = WaitingRun(3, "20:05:00");
    stamped.SignTick = 5;
    t.CurMatch.insert(t.CurMatch.end(), {signedUp, running, stamped, WaitingRun(4, "")});
    NetState net;
    AutoSignUp(t, net, QStringLiteral("20:00:00"), 900);
    EXPECT_EQ(HeldBytes(net.sendRing), 0);
}

TEST(SecondTick, CountdownTable) {
    struct Case {
        quint8 state;
        qint32 elapsed;
        qint32 left;
    };
    constexpr qint32 duration = 1800;
    // For state 0: minus the elapsed time before the start, 0 at the start, 3 after it. For state
    // 1: 3 before the start, the time to the end while running (1800-600=1200), 0 at the end, 3
    // after it. For states 2 and 7: minus the elapsed time before the start, then the distance to
    // the end on either side (1200 at 600, 100 at 1900).
    const Case cases[] = {
        {0, -90, 90}, {0, 0, 0},      {0, 60, 3},     {0, 2000, 3}, {1, -90, 3},
        {1, 0, 1800}, {1, 600, 1200}, {1, 1800, 0},   {1, 1801, 3}, {2, -90, 90},
        {2, 0, 1800}, {2, 600, 1200}, {2, 1900, 100}, {7, -5, 5},   {7, 1900, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunLeftSeconds(c.state, c.elapsed, duration), c.left)
            << int(c.state) << " " << c.elapsed;
}

TEST(SecondTick, ShownRowsCountDownUnlessPreviousOrWithoutStart) {
    TournamentState t;
    MatchRun waiting = WaitingRun(1, "20:01:30");
    MatchRun previous = WaitingRun(2, "20:01:30");
    previous.CLastFlg = true;
    previous.LeftSeconds = -4;
    MatchRun noStart = WaitingRun(3, "");
    noStart.LeftSeconds = -5;
    t.CurMatchShow.insert(t.CurMatchShow.end(), {waiting, previous, noStart});
    // Only the waiting row is recounted, to 90 s before 20:01:30. The previous row and the row
    // without a start keep their LeftSeconds.
    CountDownShownRuns(t, QStringLiteral("20:00:00"));
    EXPECT_EQ(t.CurMatchShow[1].LeftSeconds, 90);
    EXPECT_EQ(t.CurMatchShow[2].LeftSeconds, -4);
    EXPECT_EQ(t.CurMatchShow[3].LeftSeconds, -5);
}

// RunningRun is CMstate 1 with 12 signed up, so its rows use the running branch of the countdown
// table.
MatchRun RunningRun(const char* start, qint32 duration) {
    MatchRun run = WaitingRun(9, start);
    run.CMstate = 1;
    run.Duration = duration;
    run.SignCount = 12;
    return run;
}

TEST(SecondTick, ListRowTexts) {
    struct Case {
        const char* what;
        MatchRun row;
        const char* now;
        const char16_t* left;
        const char16_t* count;
    };
    MatchRun waiting = WaitingRun(1, "20:01:30");
    waiting.SignCount = 4;
    MatchRun ended = RunningRun("20:00:00", 1800);
    ended.CMstate = 2;
    MatchRun odd = RunningRun("20:00:00", 1800);
    odd.CMstate = 5;
    // Traced: the late waiting row is 30 s past its start in state 0, giving 3 s. A running row
    // 600 s into 1800 has 1200 s left, shown as 20 minutes, and one 600 s into 60 gets 3 s. An
    // ended row in state 2 shows the same 1200 s under the waiting label with no count. Unknown
    // state 5 shows neither text.
    const Case cases[] = {
        {"waiting", waiting, "20:00:00", u"距离开赛时间：1分30秒", u"4人已报名"},
        {"waiting, late report", waiting, "20:02:00", u"距离开赛时间：3秒", u"4人已报名"},
        {"running", RunningRun("20:00:00", 1800), "20:10:00", u"距离结束时间：20分", u"12人已报名"},
        {"running past its end", RunningRun("20:00:00", 60), "20:10:00", u"距离结束时间：3秒",
         u"12人已报名"},
        {"ended", ended, "20:10:00", u"距离开赛时间：20分", u""},
        {"unknown state", odd, "20:10:00", u"", u""},
    };
    for (const Case& c : cases) {
        MatchRun row = c.row;
        const ListRowTexts texts = CountDownListRow(row, QString::fromLatin1(c.now));
        EXPECT_EQ(texts.left, QString::fromUtf16(c.left)) << c.what;
        EXPECT_EQ(texts.count, QString::fromUtf16(c.count)) << c.what;
    }
    MatchRun running = RunningRun("20:00:00", 1800);
    CountDownListRow(running, QStringLiteral("20:10:00"));
    // CountDownListRow stores the 1200 s in the row, and DetailLeftText formats that stored value.
    EXPECT_EQ(DetailLeftText(running), QStringLiteral(u"剩余时间：20分"));
}

TEST(SecondTick, RankingCountdown) {
    using Action = RankingCountdown::Action;
    struct Case {
        const char* what;
        MatchRun run;
        const char* now;
        Action action;
        const char16_t* text;
        qint32 left;
    };
    MatchRun previous = WaitingRun(1, "");
    previous.LastRankTime = QStringLiteral("19:00:00");
    previous.CLastFlg = true;
    MatchRun waiting = WaitingRun(1, "20:30:00");
    MatchRun atItsEnd = RunningRun("20:00:00", 600);
    // Running 600 s into 1800 shows 1200 s and stores it. At exactly its end the text and
    // LeftSeconds read 1, not 0. Past its end, before its start by the clock, or with only a
    // previous start, the countdown hides and LeftSeconds is 0. A waiting run keeps the panel as
    // it is.
    const Case cases[] = {
        {"running", RunningRun("20:00:00", 1800), "20:10:00", Action::Show, u"还有20分", 1200},
        {"running, last second", atItsEnd, "20:10:00", Action::Show, u"还有1秒", 1},
        {"running past its end", RunningRun("20:00:00", 60), "20:10:00", Action::Hide, u"", 0},
        {"not started by the clock", RunningRun("20:20:00", 60), "20:10:00", Action::Hide, u"", 0},
        {"previous start only", previous, "20:10:00", Action::Hide, u"", 0},
        {"waiting", waiting, "20:10:00", Action::Keep, u"", 0},
    };
    for (const Case& c : cases) {
        MatchRun run = c.run;
        const RankingCountdown countdown = CountDownRanking(run, QString::fromLatin1(c.now));
        EXPECT_EQ(countdown.action, c.action) << c.what;
        EXPECT_EQ(countdown.text, QString::fromUtf16(c.text)) << c.what;
        EXPECT_EQ(run.LeftSeconds, c.left) << c.what;
    }
}

// A new request is due only once more than 180000 ms have passed since the reply tick 10000, and
// only while ServerTimeReqTick is 0. An outstanding request at 190001 blocks it even 400000 ms
// later.
TEST(SecondTick, TheServerClockIsAskedAgainAfter180SecondsWhileNoneIsOutstanding) {
    TournamentState t = Synced();
    EXPECT_FALSE(ServerTimeResyncDue(t, 10000 + 180000));
    EXPECT_TRUE(ServerTimeResyncDue(t, 10000 + 180001));
    t.ServerTimeReqTick = 190001;
    EXPECT_FALSE(ServerTimeResyncDue(t, 10000 + 400000));
}

} // namespace
} // namespace corvana
