// The sign-up count, pool, champion and reminder messages on the assembled client: the run
// records they change, the lines they add to the system list and the marquee, and the panel
// refreshes they take.
#include "match_runs_fixture.h"

namespace corvana::test {
namespace {

using MatchAnnounceHandler = MatchRunsFixture;

// Builds a sign-up message for the run cid starting at start, with the sign-up count and the pool.
ServerPacket SignUps(qint32 cid, qint64 start, qint64 count, qint64 pool) {
    return ServerPacket(MSG_MATCH_SIGNUP_COUNT)
        .Set("cid", cid)
        .Set("start", start)
        .Set("count", count)
        .Set("pool", pool);
}

// Start 3600 is run 101's current match and 7200 its next one: the count goes to SignCount or to
// NextCount. A pool of 0 gives the prize shown for the base pool. Cid 104 matches no run, yet the
// rows are still rebuilt and one "refresh A" is taken.
TEST_F(MatchAnnounceHandler, SignUpCountsGoToTheMatchTheyNameAndRefreshTheList) {
    const struct {
        const char* name;
        qint32 cid;
        qint64 start;
        qint64 pool;
        qint32 signCount;
        qint32 nextCount;
        QString prize;
    } cases[] = {
        {"current match with a pool", 101, 3600, 1000, 7, 0, QStringLiteral("500个翡翠")},
        {"current match without a pool", 101, 3600, 0, 7, 0, QStringLiteral("150个翡翠")},
        {"next match", 101, 7200, 1000, 0, 7, QString()},
        {"no such run", 104, 3600, 1000, 0, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListAndBind();
        // Cutting the rows back to the first entry makes the rebuilt count of 2 the handler's own
        // work.
        t.CurMatchShow.resize(1); // the rows are rebuilt also when no run matched
        table.Receive(SignUps(c.cid, c.start, 7, c.pool));
        EXPECT_EQ(Run(101).SignCount, c.signCount);
        EXPECT_EQ(Run(101).NextCount, c.nextCount);
        EXPECT_EQ(Run(101).PrizeTab[0].Prize, c.prize);
        EXPECT_EQ(t.CurMatchShowNum(), 2);
        EXPECT_EQ(t.CurMatchShow[1].SignCount, c.signCount);
        EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("refresh A")});
    }
}

// Without ListAndBind there are no rows, so no rebuild happens and no refresh is called.
TEST_F(MatchAnnounceHandler, NoRefreshWithoutListRows) {
    table.Receive(SignUps(101, 3600, 7, 0));
    EXPECT_EQ(t.CurMatchShowNum(), 0);
    EXPECT_TRUE(calls.empty());
}

// 0x8000 is 32768, one past 32767. The pool in the same message is not applied either, and no
// refresh is called.
TEST_F(MatchAnnounceHandler, ACountAbove32767IsAFaultThatChangesNoRun) {
    ListAndBind();
    table.Receive(SignUps(101, 3600, 0x8000, 1000));
    EXPECT_EQ(Run(101).SignCount, 0);
    EXPECT_EQ(Run(101).PrizeTab[0].Prize, QString());
    EXPECT_TRUE(calls.empty());
}

// Only run 101's current match (start 3600) gets new prizes: a pool of 2000 gives "1000个翡翠", and 0
// falls back to the base pool. The next match or an unknown run leaves the prizes empty and calls
// no refresh.
TEST_F(MatchAnnounceHandler, APoolRebuildsTheCurrentMatchsPrizesOnly) {
    const struct {
        const char* name;
        qint32 cid;
        qint64 start;
        qint64 pool;
        QString prize;
        std::vector<QString> calls;
    } cases[] = {
        {"current match",
         101,
         3600,
         2000,
         QStringLiteral("1000个翡翠"),
         {QStringLiteral("refresh B")}},
        {"pool 0 is the base pool",
         101,
         3600,
         0,
         QStringLiteral("150个翡翠"),
         {QStringLiteral("refresh B")}},
        {"another match", 101, 7200, 2000, QString(), {}},
        {"no such run", 105, 3600, 2000, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListAndBind();
        // Builds the rows, so CurMatchShow[1] can be compared with the run.
        splitMatchInfo(t);
        table.Receive(ServerPacket(MSG_MATCH_POOL)
                          .Set("cid", c.cid)
                          .Set("start", c.start)
                          .Set("pool", c.pool));
        EXPECT_EQ(Run(101).PrizeTab[0].Prize, c.prize);
        EXPECT_EQ(t.CurMatchShow[1].PrizeTab[0].Prize, c.prize);
        EXPECT_EQ(calls, c.calls);
    }
}

ServerPacket Champion(qint32 cid, qint64 start, const QString& nike, const QString& prize) {
    return ServerPacket(MSG_MATCH_CHAMPION)
        .Set("cid", cid)
        .Set("start", start)
        .Set("nike", nike)
        .Set("prize", prize);
}

// The champion's start, 1800 s, is written as "00:30:00" in LStratTime. The three system lines are
// always added. The marquee's second line, the next sign-up, appears only when the run's
// LastRankTime equals that ended start and the next start is known.
TEST_F(MatchAnnounceHandler, AChampionIsToldAndTheRunKeepsItsPreviousMatch) {
    const struct {
        const char* name;
        QString lastRankTime;
        QString start;
        QString prize;
        bool secondLine;
    } cases[] = {
        {"ended match reported, next known", QStringLiteral("00:30:00"), QStringLiteral("01:00:00"),
         QStringLiteral("5000金币"), true},
        {"ended match not reported", QStringLiteral("00:20:00"), QStringLiteral("01:00:00"),
         QStringLiteral("5000金币"), false},
        {"next match unknown", QStringLiteral("00:30:00"), QString(), QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListAndBind();
        sysLines.clear();
        marquee.clear();
        Run(101).LastRankTime = c.lastRankTime;
        Run(101).StratTime = c.start;
        table.Receive(Champion(101, 1800, QStringLiteral("北风"), c.prize));

        const MatchRun& run = Run(101);
        EXPECT_EQ(run.LStratTime, QStringLiteral("00:30:00"));
        EXPECT_EQ(run.nike, QStringLiteral("北风"));
        EXPECT_EQ(run.LFirstPri, c.prize);
        EXPECT_TRUE(run.CLastFlg);
        EXPECT_EQ(sysLines, (std::vector<QString>{QStringLiteral("冠军(00:30:00)：北风"),
                                                  QStringLiteral("冠军奖励：") + c.prize,
                                                  QStringLiteral("下一场比赛开始接受报名!")}));
        std::vector<QString> lines{
            QStringLiteral("00:30:00的比赛已经结束，玩家北风夺得了冠军，获得了") + c.prize +
            QStringLiteral("奖励！")};
        if (c.secondLine)
            lines.push_back(
                QStringLiteral("01:00:00的比赛开始接受报名，请大家点击左上按钮参与报名！"));
        EXPECT_EQ(marquee, lines);
        // the previous match is a row of its own
        ASSERT_GE(t.CurMatchShowNum(), 2);
        EXPECT_TRUE(std::any_of(t.CurMatchShow.begin(), t.CurMatchShow.end(),
                                [](const MatchRun& row) { return row.CLastFlg; }));
        EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("refresh C")});
    }
}

// A cid that is not in the list adds no line and takes no refresh.
TEST_F(MatchAnnounceHandler, AChampionOfNoListedRunIsIgnored) {
    ListAndBind();
    table.Receive(Champion(104, 1800, QStringLiteral("北风"), QStringLiteral("5000金币")));
    EXPECT_TRUE(sysLines.empty());
    EXPECT_TRUE(marquee.empty());
    EXPECT_TRUE(calls.empty());
}

// Both 300 and 0 are stored as given. A negative value keeps the seconds set before, here 60.
TEST_F(MatchAnnounceHandler, TheReminderSetsTheAutomaticSignUpWindow) {
    for (const qint64 seconds : {300, 0}) {
        table.Receive(ServerPacket(MSG_MATCH_REMIND).Set("seconds", seconds));
        EXPECT_EQ(t.RemindSeconds, seconds);
    }
    t.RemindSeconds = 60;
    table.Receive(ServerPacket(MSG_MATCH_REMIND).Set("seconds", -1));
    EXPECT_EQ(t.RemindSeconds, 60) << "a negative number of seconds is refused";
}

} // namespace
} // namespace corvana::test
