// The rows of the match list built from the runs: current starts and previous matches.
#include "tournament/match_show_list.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

struct RunSketch {
    qint32 CId;
    const char* StratTime;
    const char* LStratTime;
    bool CLastFlg;
};

// A run signed up, running, with players, so that a previous-match row shows what it clears.
MatchRun SignedUpRun(const RunSketch& s) {
    MatchRun run;
    run.CId = s.CId;
    run.StratTime = QString::fromUtf8(s.StratTime);
    run.LStratTime = QString::fromUtf8(s.LStratTime);
    run.CLastFlg = s.CLastFlg;
    run.CPstate = 1;
    run.CMstate = 1;
    run.SignCount = 30;
    run.Duration = 600;
    run.nike = QStringLiteral("champ");
    return run;
}

struct RowSketch {
    qint32 CId;
    const char* StratTime;
    bool previous;
};

struct ShowCase {
    const char* label;
    std::vector<RunSketch> runs;
    std::vector<RowSketch> rows;
};

TEST(MatchShowList, RowsFollowTheRunsWithPreviousMatchesAfterTheirRun) {
    const ShowCase cases[] = {
        {"no runs", {}, {}},
        {"current only", {{1, "20:00:00", "", false}}, {{1, "20:00:00", false}}},
        {"current then previous",
         {{1, "20:00:00", "19:00:00", true}, {2, "21:00:00", "", false}},
         {{1, "20:00:00", false}, {1, "19:00:00", true}, {2, "21:00:00", false}}},
        {"previous only", {{1, "", "19:00:00", true}}, {{1, "19:00:00", true}}},
        {"champion flag without a time", {{1, "20:00:00", "", true}}, {{1, "20:00:00", false}}},
        {"time without the champion flag",
         {{1, "20:00:00", "19:00:00", false}},
         {{1, "20:00:00", false}}},
        {"neither start", {{1, "", "", false}, {2, "", "19:00:00", false}}, {}},
    };
    for (const auto& c : cases) {
        TournamentState t;
        for (const auto& s : c.runs)
            t.CurMatch.push_back(SignedUpRun(s));
        splitMatchInfo(t);
        ASSERT_EQ(t.CurMatchShowNum(), static_cast<qint16>(c.rows.size())) << c.label;
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const MatchRun& row = t.CurMatchShow[k + 1];
            const RowSketch& want = c.rows[k];
            EXPECT_EQ(row.CId, want.CId) << c.label << " row " << k + 1;
            EXPECT_EQ(row.StratTime, QString::fromUtf8(want.StratTime)) << c.label;
            EXPECT_EQ(row.CLastFlg, want.previous) << c.label;
            // A previous match has nobody signed up and is not running; its run's own fields
            // (duration, champion) come along.
            EXPECT_EQ(row.CPstate, want.previous ? 0 : 1) << c.label;
            EXPECT_EQ(row.CMstate, want.previous ? 0 : 1) << c.label;
            EXPECT_EQ(row.SignCount, want.previous ? 0 : 30) << c.label;
            EXPECT_EQ(row.Duration, 600) << c.label;
            EXPECT_EQ(row.nike, QStringLiteral("champ")) << c.label;
        }
    }
}

TEST(MatchShowList, RebuildReplacesEditedRowsAndDropsRowsOfRemovedStarts) {
    TournamentState t;
    t.CurMatch.push_back(SignedUpRun({1, "20:00:00", "19:00:00", true}));
    splitMatchInfo(t);
    t.CurMatchShow[1].LeftSeconds = 99;

    splitMatchInfo(t);
    ASSERT_EQ(t.CurMatchShowNum(), 2);
    EXPECT_EQ(t.CurMatchShow[1].LeftSeconds, 0);

    t.CurMatch[1].StratTime.clear();
    splitMatchInfo(t);
    ASSERT_EQ(t.CurMatchShowNum(), 1);
    EXPECT_TRUE(t.CurMatchShow[1].CLastFlg);
}

} // namespace
} // namespace corvana
