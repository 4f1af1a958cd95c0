/*
 * Gives run-message tests the assembled client with a tournament configuration already marked
 * loaded, and recorders in place of the match panels, so each test can check both the records and
 * the order of panel calls. SetUp fills the state before any packet arrives. ListAndBind then
 * feeds a three-run list and binds each row to its definition, and Run finds a row by its id.
 */
#pragma once

#include "protocol/message_catalogue.h"
#include "recording_match_view.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/stand_in_match_runs.h"
#include "tournament/match_lookups.h"
#include "tournament/match_show_list.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace corvana::test {

// The assembled client with a loaded configuration of three definitions whose first prize is
// half the pool, the player "东风", and recorders in front of the panels for the calls the run
// messages make.
class MatchRunsFixture : public testing::Test {
protected:
    using ListedRun = StandInMatchRuns::Run;

    void SetUp() override {
        t.Md5_Server = kMd5;
        t.MatchFileUrl = kUrl;
        t.MatchCfgLoaded = true;
        // These ids are the same ones ListAndBind lists, so each listed run finds a definition
        // when it is bound.
        for (const qint32 mid : {101, 102, 103}) {
            MatchDef def;
            def.MId = mid;
            def.PrizeTab = {
                {QStringLiteral("第1名"), QStringLiteral("翡翠奖励×0.5"), QStringLiteral("0.5")}};
            t.AllMatch.push_back(def);
        }
        table.state.seating.Detail[0].username = QStringLiteral("东风");
        // Each panel hook only logs a short tag, a line or a view into a vector, so a test
        // compares what the messages asked the panels to do, in order.
        table.app.match.chat.addSysMsg = [this](const QString& line) { sysLines.push_back(line); };
        RecordingMatchView& steps = recorder;
        steps.hideEntryPoints = [this] { calls.push_back(QStringLiteral("hide")); };
        steps.addMarqueeLine = [this](const QString& line) { marquee.push_back(line); };
        steps.setRankingRun = [this](qint32 cid) {
            calls.push_back(QStringLiteral("sortRun %1").arg(cid));
        };
        steps.showRankPage = [this](const MatchRun& run, const RankPageView& view) {
            calls.push_back(QStringLiteral("rankPage %1").arg(run.CId));
            views.push_back(view);
        };
        steps.showRankingButton = [this] { calls.push_back(QStringLiteral("sortButton")); };
        steps.pageRefresh = [this](qint32 cid) {
            calls.push_back(QStringLiteral("PageRefresh %1").arg(cid));
        };
        steps.refreshListKeepingDetail = [this] { calls.push_back(QStringLiteral("refresh A")); };
        steps.refreshDetail = [this] { calls.push_back(QStringLiteral("refresh B")); };
        steps.refreshListAndDetail = [this] { calls.push_back(QStringLiteral("refresh C")); };
    }

    static ServerPacket ListOf(const std::vector<ListedRun>& runs) {
        return StandInMatchRuns::RunList(runs);
    }

    // Runs 101 at 01:00:00, 102 without a start and 103 at 02:00:00, bound to their
    // definitions as the first list page binds them, and the list rows built.
    void ListAndBind() {
        table.Receive(ListOf({{101, 3600, 1800, 300}, {102, -1, 600, 0}, {103, 7200, 60, 40}}));
        // Row 0 of CurMatch is skipped because the runs start at index 1, as the tests'
        // CurMatch[1] for the first run shows.
        for (size_t i = 1; i < t.CurMatch.size(); ++i)
            t.CurMatch[i].MatchIndex = GetAllMatchIndex(t, t.CurMatch[i].CId);
        // Dropping the calls the list itself caused leaves a test only the calls made after the
        // bound state.
        calls.clear();
    }

    // The cid must be one of the listed runs, since the index from GetCurMatchIndex goes straight
    // into CurMatch.
    MatchRun& Run(qint32 cid) { return t.CurMatch[static_cast<size_t>(GetCurMatchIndex(t, cid))]; }

    const QString kMd5 = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString kUrl = QStringLiteral("http://127.0.0.1/match/match_cfg.xml");
    TableFixture table{kLargeTableScreen};
    RecordingMatchView recorder{table.app.match};
    TournamentState& t = table.state.tournament;
    std::vector<QString> calls;
    std::vector<QString> sysLines;
    std::vector<QString> marquee;
    std::vector<RankPageView> views;
};

} // namespace corvana::test
