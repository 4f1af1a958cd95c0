// Binding a new run list to the configuration's definitions: what each run takes from its
// definition, where a run without one stops the binding, and when the list's rows are rebuilt.
#include "tournament/match_binding.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Definitions 101 and 102 get mtype 1 and 2. The first prize line has ratio "0.5"; the second has
// a fixed text and no ratio.
class MatchBindingTest : public testing::Test {
protected:
    void SetUp() override {
        for (const qint32 mid : {101, 102}) {
            MatchDef def;
            def.MId = mid;
            def.MName = QStringLiteral("积分赛%1").arg(mid);
            def.mtype = static_cast<qint16>(mid - 100);
            def.PrizeTab = {
                {QStringLiteral("第1名"), QStringLiteral("翡翠奖励×0.5"), QStringLiteral("0.5")},
                {QStringLiteral("第2-3名"), QStringLiteral("奖杯"), QString()}};
            t.AllMatch.push_back(def);
        }
    }

    // Each run has a base pool of 200. The tests read the runs they add from index 1.
    void AddRun(qint32 cid) {
        MatchRun run;
        run.CId = cid;
        run.PoolBase = 200;
        run.StratTime = QStringLiteral("09:00:00");
        t.CurMatch.push_back(run);
    }

    TournamentState t;
};

TEST_F(MatchBindingTest, EveryRunTakesItsDefinitionAndTheRowsAreRebuilt) {
    AddRun(102);
    AddRun(101);
    EXPECT_TRUE(MatchRunsUnbound(t));
    const MatchBinding binding = BindMatchRuns(t);
    EXPECT_TRUE(binding.complete);
    EXPECT_EQ(binding.lastDefinition, 1); // run 101, bound last
    EXPECT_FALSE(MatchRunsUnbound(t));
    // CurMatch[1] is run 102, added first. It takes MatchIndex 2, the 1-based position of its
    // definition, and mtype 2.
    const MatchRun& run = t.CurMatch[1];
    EXPECT_EQ(run.MatchIndex, 2);
    EXPECT_EQ(run.mtype, 2);
    ASSERT_EQ(run.LPrizeTab.size(), 2U);
    EXPECT_TRUE(run.LPrizeTab[1].Rank.isEmpty());
    ASSERT_EQ(run.PrizeTab.size(), 2U);
    // With ratio 0.5 and base pool 200, the prize is 100. A line with no ratio keeps its fixed
    // text.
    EXPECT_EQ(run.PrizeTab[0].Prize, QStringLiteral("100个翡翠")); // half the base pool
    EXPECT_EQ(run.PrizeTab[1].Prize, QStringLiteral("奖杯"));
    ASSERT_EQ(t.CurMatchShowNum(), 2);
    // The rows follow CurMatch's order: run 102 (index 2), then run 101 (index 1).
    EXPECT_EQ(t.CurMatchShow[1].MatchIndex, 2);
    EXPECT_EQ(t.CurMatchShow[2].MatchIndex, 1);
}

TEST_F(MatchBindingTest, ARunWithoutDefinitionStopsTheBindingThere) {
    const struct {
        const char* name;
        std::vector<qint32> runs;
        std::vector<qint16> indexes;
        qint16 lastDefinition;
    } cases[] = {
        {"first run unknown", {999, 101}, {0, 0}, 0},
        {"second run unknown", {101, 999, 102}, {1, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cutting back to the first entry clears the runs and rows a previous case added.
        t.CurMatch.resize(1);
        t.CurMatchShow.resize(1);
        for (const qint32 cid : c.runs)
            AddRun(cid);
        const MatchBinding binding = BindMatchRuns(t);
        EXPECT_FALSE(binding.complete);
        // lastDefinition is the MatchIndex of the last run bound, or 0 when none is. Run 102 after
        // the unknown run keeps index 0 even though its definition exists.
        EXPECT_EQ(binding.lastDefinition, c.lastDefinition);
        for (std::size_t m = 0; m < c.indexes.size(); ++m)
            EXPECT_EQ(t.CurMatch[m + 1].MatchIndex, c.indexes[m]) << "run " << m + 1;
        EXPECT_EQ(t.CurMatchShowNum(), 0); // the rows wait for a complete binding
    }
}

} // namespace
} // namespace corvana
