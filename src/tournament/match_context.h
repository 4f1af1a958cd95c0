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
    // The ranking panel is for run cid from now on (the ranking list's tag).
    std::function<void(qint32 cid)> setSortRun;
    // While the ranking panel is visible and is for run.CId: its first page painted again
    // (DrawSortList with its paging controls) or only its page count shown, then the labels.
    std::function<void(const MatchRun& run, const RankPageView& view)> showRankPage;
    // Shows, enables and brings to the front the ranking button unless it is visible.
    std::function<void()> showSortButton;
    // PageRefresh: while the match panel shows rows, its page rebuilt and the detail card of
    // run cid shown again.
    std::function<void(qint32 cid)> PageRefresh;
    // While the match panel is visible: its page rebuilt (InitCurMatchShow) and the row the
    // detail card showed before shown again (ShowMatchDetail), when it showed one.
    std::function<void()> refreshListKeepingDetail;
    // While the match panel is visible: the detail card shown again from its row.
    std::function<void()> refreshDetail;
    // While the match panel is visible: its page rebuilt, then the detail card of the row the
    // rebuilt page names.
    std::function<void()> refreshListAndDetail;
    // A line on the marquee in the marquee's own colours.
    std::function<void(const QString& line)> addMarqueeLine;
};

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
