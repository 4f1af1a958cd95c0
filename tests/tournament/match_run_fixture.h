/*
 * Sets up the assembled client with one tournament definition and one run for handler tests, and
 * records what the handlers do to the view. SetUp marks the configuration and the list as ready,
 * pushes the definition and the run at index 1 of their tables, and advances the driver clock to
 * 5000 ms. It then calls Record, which replaces the chat line and the panel steps with lambdas
 * that append to lines and calls. Tests steer the view's answers through pageBuilds,
 * rankingButtonShown and rankingPanelShown, and reach the run through Run().
 */
#pragma once

#include "protocol/message_catalogue.h"
#include "recording_match_view.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "tournament/time_texts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace corvana::test {

inline constexpr qint32 kRunId = 101;
// These are seconds since midnight; Clock(kNine) gives 09:00:00.
inline constexpr qint32 kEight = 8 * 3600;
inline constexpr qint32 kNine = 9 * 3600;
inline constexpr qint32 kTen = 10 * 3600;
inline constexpr qint32 kEleven = 11 * 3600;

inline QString Clock(qint32 seconds) {
    return TimeNumToStr(seconds, true);
}

// The assembled client with a loaded configuration and a built list holding run 101, whose
// definition pays half the pool in jade to the winner, starting at 09:00:00 with 10:00:00 as
// its next match. Every panel step and system line is recorded in order.
class MatchRunFixture : public testing::Test {
protected:
    void SetUp() override {
        t.MatchCfgLoaded = true;
        t.MatchCfgParsed = true;
        t.MatchListReady = true;
        t.Md5_Server = QStringLiteral("0123456789abcdef0123456789abcdef");
        t.MatchFileUrl = QStringLiteral("http://127.0.0.1/match/match_cfg.xml");
        MatchDef def;
        def.MId = kRunId;
        def.MName = QStringLiteral("新手积分赛");
        def.PrizeTab = {
            {QStringLiteral("第1名"), QStringLiteral("翡翠奖励×0.5"), QStringLiteral("0.5")},
            {QStringLiteral("第2-3名"), QStringLiteral("2000金币"), QString()}};
        t.AllMatch.push_back(def);
        MatchRun run;
        run.CId = kRunId;
        // MatchIndex 1 binds the run to the definition at entry 1, whose share of 0.5 turns the
        // base of 300 into 150 jade.
        run.MatchIndex = 1;
        run.PoolBase = 300;
        run.StratTime = Clock(kNine);
        run.Duration = 1800;
        run.CurStrDuration = TimeNumToStr(1800, false);
        run.NextTime = Clock(kTen);
        run.NextDuration = 3600;
        run.NextStrDuration = TimeNumToStr(3600, false);
        t.CurMatch.push_back(run);
        // A nonzero clock lets the handlers' SignTick of 5000 be told apart from a cleared 0.
        table.driver.Advance(5000);
        Record();
    }

    MatchRun& Run() { return t.CurMatch[1]; }

    void Record() {
        table.app.match.chat.addSysMsg = [this](const QString& line) { lines << line; };
        RecordingMatchView& s = recorder;
        s.hideEntryPoints = [this] { calls << QStringLiteral("hideEntryPoints"); };
        // Returning pageBuilds lets a test make the first page fail.
        s.showFirstListPage = [this] {
            calls << QStringLiteral("showFirstListPage");
            return pageBuilds;
        };
        s.detailRefresh = [this](qint32 cid) {
            calls << QStringLiteral("detailRefresh %1").arg(cid);
        };
        s.pageRefresh = [this](qint32 cid) { calls << QStringLiteral("pageRefresh %1").arg(cid); };
        s.rankingButtonShown = [this] { return rankingButtonShown; };
        s.showRankingButton = [this] { calls << QStringLiteral("showRankingButton"); };
        s.setRankingRun = [this](qint32 cid) {
            calls << QStringLiteral("setRankingRun %1").arg(cid);
        };
        s.rankingPanelShown = [this] { return rankingPanelShown; };
        s.restartRankingPanel = [this](const QString& start) {
            calls << QStringLiteral("restartRankingPanel ") + start;
        };
        s.hideRefreshButton = [this] { calls << QStringLiteral("hideRefreshButton"); };
        s.hideRanking = [this] { calls << QStringLiteral("hideRanking"); };
        s.hideRankingNote = [this] { calls << QStringLiteral("hideRankingNote"); };
        s.showRankingSummary = [this](const QString& place, const QString& score,
                                      const QString& gap) {
            calls << QStringLiteral("showRankingSummary %1 %2 %3").arg(place, score, gap);
        };
        s.fillEmptyPrizeLine = [this] { calls << QStringLiteral("fillEmptyPrizeLine"); };
    }

    // Members are initialised in declaration order, so table must come before recorder and t,
    // which both read from it.
    TableFixture table{kLargeTableScreen};
    RecordingMatchView recorder{table.app.match};
    TournamentState& t = table.state.tournament;
    QStringList calls;
    QStringList lines;
    bool pageBuilds = true;
    bool rankingButtonShown = false;
    bool rankingPanelShown = false;
};

} // namespace corvana::test
