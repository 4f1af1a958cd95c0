#pragma once

#include "state/client_state.h"
#include "tournament/rank_page_view.h"

#include <QString>
#include <functional>
#include <optional>

namespace corvana {

class MatchConfigDownload;
class MonotonicClock;

// What the tournament handlers ask of the tournament panels and the chat, which stand above
// them or beside them. An empty step does nothing; a step that answers a question reads as
// false when empty.
struct MatchPanelSteps {
    // Empties the panels before a configuration is read.
    std::function<void()> initMatchUI;
    // Hides and disables the tournament's entry points (its list and ranking buttons and the
    // button that opens the list).
    std::function<void()> hideEntryPoints;
    // Builds the first list page and shows the entry points; false when the page could not be
    // built. Empty: the page is not attempted.
    std::function<bool()> showFirstListPage;
    // A line in the system message list.
    std::function<void(const QString& line)> addSysMsg;
    // DetailRefresh: shows the open detail card again when it shows the current match of run
    // cid.
    std::function<void(qint32 cid)> detailRefresh;
    // PageRefresh: rebuilds the open list page and shows its card again, run cid's when it was
    // shown.
    std::function<void(qint32 cid)> pageRefresh;
    // Whether the ranking button is shown.
    std::function<bool()> rankingButtonShown;
    // Shows, enables and raises the ranking button.
    std::function<void()> showRankingButton;
    // Makes run cid the one whose ranking the ranking panel belongs to.
    std::function<void(qint32 cid)> setRankingRun;
    // Whether the ranking panel is open.
    std::function<bool()> rankingPanelShown;
    // A started match on the open ranking panel: the refresh button back on, the panel's
    // drawing cleared, its start time shown and the panel closed.
    std::function<void(const QString& startTime)> restartRankingPanel;
    // Hides and disables the ranking's refresh button.
    std::function<void()> hideRefreshButton;
    // Hides and disables the ranking button and closes the ranking panel.
    std::function<void()> hideRanking;
    // Hides the open ranking panel's fourth summary line.
    std::function<void()> hideRankingNote;
    // The ranking panel's summary lines: place, score and gap to the leader.
    std::function<void(const QString& place, const QString& score, const QString& gap)>
        showRankingSummary;
    // The expanded card's prize line reads 无 when it is empty.
    std::function<void()> fillEmptyPrizeLine;
    // While the ranking panel is visible and is for run.CId: its first page painted again
    // (DrawSortList with its paging controls) or only its page count shown, then the labels.
    std::function<void(const MatchRun& run, const RankPageView& view)> showRankPage;
    // While the match panel is visible: its page rebuilt (InitCurMatchShow), then the row that
    // was first on the page before the rebuild shown on the detail card (ShowMatchDetail).
    std::function<void()> refreshListKeepingDetail;
    // While the match panel is visible: the detail card shown again from its row.
    std::function<void()> refreshDetail;
    // The detail card shows the list page's first row, whether the panel is open or not.
    std::function<void()> showFirstRowDetail;
    // While the match panel is visible: its page rebuilt, then the detail card of the row the
    // rebuilt page names.
    std::function<void()> refreshListAndDetail;
    // A line on the marquee in the marquee's own colours.
    std::function<void(const QString& line)> addMarqueeLine;
};

// The answer of a question step; false when the step is empty.
inline bool AskIf(const std::function<bool()>& question) {
    return question && question();
}

// The tournament handlers' world: the state, the clock, the configuration download and its
// folder, and the panel steps.
struct MatchContext {
    ClientState& state;
    MatchConfigDownload& download;
    const MonotonicClock& clock;
    QString dataDir; // where the configuration file is kept
    MatchPanelSteps steps;
    // The session a running download belongs to; its end is not applied to a later one.
    std::optional<SessionMark> downloadSession;
};

} // namespace corvana
