// The run's copy of its definition's prize table, jade shares turned into jade out of the pool.
#include "tournament/match_prize.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// One definition with the one prize entry (prize, share), and one run bound to it.
TournamentState OneRun(const char* prize, const char* share, qint16 poolBase = 0) {
    // Builds definition 5 at entry 1 and run 5 bound to it through MatchIndex 1. An empty start
    // text passes SetMatchPrize, as does the run's own 21:00:00; the refusal test shows that
    // another start is refused.
    TournamentState t;
    MatchDef def;
    def.MId = 5;
    def.PrizeTab = {{QStringLiteral(u"第1名"), QString::fromUtf8(prize), QString::fromUtf8(share)}};
    t.AllMatch.push_back(def);
    MatchRun run;
    run.CId = 5;
    run.MatchIndex = 1;
    // When the pool passed is 0 the amount uses PoolBase instead: share 0.25 with pool 0 and base
    // 200 gives 50.
    run.PoolBase = poolBase;
    run.StratTime = QStringLiteral("21:00:00");
    t.CurMatch.push_back(run);
    return t;
}

struct PrizeCase {
    const char* prize;
    const char* share;
    qint32 pool;
    qint16 poolBase;
    const char* result;
};

// The jade text carrying the row's share is replaced by share × pool, truncated toward zero: 0.5 ×
// 1001 = 500.5 shows 500, and 0.5 × -3 = -1.5 shows -1. Only the occurrence whose text equals the
// share column changes. A share of 0, or one that does not parse, leaves the text as it is, a
// leading number such as 2x counts as 2, and amounts stop at 9000000000000000000.
TEST(MatchPrize, JadeSharesBecomeAmountsOfThePool) {
    const PrizeCase cases[] = {
        {"翡翠奖励×0.3", "0.3", 1000, 0, "300个翡翠"},
        {"翡翠奖励×0.3+500金币", "0.3", 1000, 0, "300个翡翠+500金币"},
        {"翡翠奖励×0.5", "0.5", 1001, 0, "500个翡翠"},
        {"翡翠奖励×0.25", "0.25", 0, 200, "50个翡翠"},
        {"翡翠奖励×0.25", "0.25", 0, 0, "0个翡翠"},
        {"翡翠奖励×0.5", "0.5", -3, 0, "-1个翡翠"},
        {"翡翠奖励×0.5", "0.5", 0, -3, "-1个翡翠"},
        {"翡翠奖励×0", "0", 1000, 0, "翡翠奖励×0"},
        {"翡翠奖励×abc", "abc", 1000, 0, "翡翠奖励×abc"},
        {"翡翠奖励×0.30+翡翠奖励×0.3", "0.30", 1000, 0, "300个翡翠+翡翠奖励×0.3"},
        {"翡翠奖励×0.2+翡翠奖励×0.1", "0.1", 100, 0, "翡翠奖励×0.2+10个翡翠"},
        {"翡翠奖励×2x", "2x", 10, 0, "20个翡翠"},
        {"500金币", "", 1000, 0, "500金币"},
        {"翡翠奖励×99999999999999999999", "99999999999999999999", 2000000000, 0,
         "9000000000000000000个翡翠"},
    };
    // Each case also checks that the definition's text is unchanged, so the run gets a copy and
    // the definition keeps the pattern for later calls.
    for (const auto& c : cases) {
        TournamentState t = OneRun(c.prize, c.share, c.poolBase);
        EXPECT_TRUE(SetMatchPrize(t, 5, c.pool, QString())) << c.prize;
        ASSERT_EQ(t.CurMatch[1].PrizeTab.size(), 1U);
        EXPECT_EQ(t.CurMatch[1].PrizeTab[0].Prize, QString::fromUtf8(c.result)) << c.prize;
        EXPECT_EQ(t.CurMatch[1].PrizeTab[0].Rank, QStringLiteral(u"第1名"));
        EXPECT_EQ(t.AllMatch[1].PrizeTab[0].Prize, QString::fromUtf8(c.prize)) << c.prize;
    }
}

// A share whose number no double holds counts as the largest double: a pool of 0 pays 0, any
// other pool the most an amount is shown with.
TEST(MatchPrize, AShareBeyondEveryDoubleKeepsTheAmountInRange) {
    const QByteArray share(400, '9');
    const QByteArray prize = QStringLiteral(u"翡翠奖励×").toUtf8() + share;
    const struct {
        qint32 pool;
        qint16 poolBase;
        const char* result;
    } cases[] = {
        {0, 0, "0个翡翠"},
        {3, 0, "9000000000000000000个翡翠"},
        {-3, 0, "-9000000000000000000个翡翠"},
        {0, -1, "-9000000000000000000个翡翠"},
    };
    // With a pool of 0 the base is used, so a base of -1 gives the negative bound.
    for (const auto& c : cases) {
        TournamentState t = OneRun(prize.constData(), share.constData(), c.poolBase);
        EXPECT_TRUE(SetMatchPrize(t, 5, c.pool, QString()));
        EXPECT_EQ(t.CurMatch[1].PrizeTab[0].Prize, QString::fromUtf8(c.result)) << c.pool;
    }
}

// The second call yields 600 from the definition's 0.3, not from the 300 already in the run, and a
// start text equal to the run's start is accepted.
TEST(MatchPrize, EveryCallStartsAgainFromTheDefinition) {
    TournamentState t = OneRun("翡翠奖励×0.3", "0.3");
    ASSERT_TRUE(SetMatchPrize(t, 5, 1000, QString()));
    ASSERT_TRUE(SetMatchPrize(t, 5, 2000, QStringLiteral("21:00:00")));
    EXPECT_EQ(t.CurMatch[1].PrizeTab[0].Prize, QStringLiteral(u"600个翡翠"));
}

struct RefusalCase {
    const char* label;
    qint32 cid;
    qint16 matchIndex;
    const char* startText;
};

// Each of these is refused: ids 0 and below, an id no run has, a start text other than the run's,
// MatchIndex 0, and a MatchIndex past the one definition. Each returns false and keeps the 300
// from the earlier call.
TEST(MatchPrize, RefusalsLeaveTheEarlierAmounts) {
    const RefusalCase cases[] = {
        {"id 0", 0, 1, ""},        {"negative id", -5, 1, ""},
        {"no such run", 6, 1, ""}, {"another start", 5, 1, "20:00:00"},
        {"unbound run", 5, 0, ""}, {"definition past the table", 5, 2, ""},
    };
    for (const auto& c : cases) {
        TournamentState t = OneRun("翡翠奖励×0.3", "0.3");
        ASSERT_TRUE(SetMatchPrize(t, 5, 1000, QString()));
        // The binding is changed only after the successful call, so the refusal comes from the
        // binding alone.
        t.CurMatch[1].MatchIndex = c.matchIndex;
        EXPECT_FALSE(SetMatchPrize(t, c.cid, 2000, QString::fromUtf8(c.startText))) << c.label;
        EXPECT_EQ(t.CurMatch[1].PrizeTab[0].Prize, QStringLiteral(u"300个翡翠")) << c.label;
    }
}

// With two runs carrying id 5, only the one at the lower index gets the amounts.
TEST(MatchPrize, TheFirstRunWithTheIdGetsTheCopy) {
    TournamentState t = OneRun("翡翠奖励×0.3", "0.3");
    t.CurMatch.push_back(t.CurMatch[1]);
    ASSERT_TRUE(SetMatchPrize(t, 5, 1000, QString()));
    EXPECT_EQ(t.CurMatch[1].PrizeTab[0].Prize, QStringLiteral(u"300个翡翠"));
    EXPECT_EQ(t.CurMatch[2].PrizeTab[0].Prize, QString());
}

} // namespace
} // namespace corvana
