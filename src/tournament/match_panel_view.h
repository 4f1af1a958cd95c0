#pragma once

#include "state/client_state.h"
#include "tournament/rank_page_view.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// What the tournament handlers ask of the tournament panels, which stand above them: the match
// list with its detail card, the ranking panel and its button, the entry points and the
// marquee. The panels' own class implements it.
class MatchPanelView {
public:
    // Empties the panels before a configuration is read.
    virtual void InitMatchUI() = 0;
    // Hides and disables the tournament's entry points (its list and ranking buttons and the
    // button that opens the list).
    virtual void HideEntryPoints() = 0;
    // Builds the first list page and shows the entry points; false when the page could not be
    // built.
    virtual bool ShowFirstListPage() = 0;
    // DetailRefresh: shows the open detail card again when it shows the current match of run
    // cid.
    virtual void DetailRefresh(qint32 cid) = 0;
    // PageRefresh, on a message about run cid: rebuilds the open list page, which empties the
    // card, and shows on it again the match it showed, whichever run that is, or the page's
    // first row when that match left the list.
    virtual void PageRefresh(qint32 cid) = 0;
    // Whether the ranking button is shown.
    virtual bool RankingButtonShown() const = 0;
    // Shows, enables and raises the ranking button.
    virtual void ShowRankingButton() = 0;
    // Makes run cid the one whose ranking the ranking panel belongs to.
    virtual void SetRankingRun(qint32 cid) = 0;
    // Whether the ranking panel is open.
    virtual bool RankingPanelShown() const = 0;
    // A started match on the open ranking panel: the refresh button back on, the panel's
    // drawing cleared, its start time shown and the panel closed.
    virtual void RestartRankingPanel(const QString& startTime) = 0;
    // Hides and disables the ranking's refresh button.
    virtual void HideRefreshButton() = 0;
    // Hides and disables the ranking button and closes the ranking panel.
    virtual void HideRanking() = 0;
    // Hides the open ranking panel's fourth summary line.
    virtual void HideRankingNote() = 0;
    // The ranking panel's summary lines: place, score and gap to the leader.
    virtual void ShowRankingSummary(const QString& place, const QString& score,
                                    const QString& gap) = 0;
    // The expanded card's prize line reads 无 when it is empty.
    virtual void FillEmptyPrizeLine() = 0;
    // While the ranking panel is visible and is for run.CId: its first page painted again
    // (DrawSortList with its paging controls) or only its page count shown, then the labels.
    virtual void ShowRankPage(const MatchRun& run, const RankPageView& view) = 0;
    // While the match panel is visible: its page rebuilt (InitCurMatchShow), then the row that
    // was first on the page before the rebuild shown on the detail card (ShowMatchDetail).
    virtual void RefreshListKeepingDetail() = 0;
    // While the match panel is visible: the detail card shown again from its row.
    virtual void RefreshDetail() = 0;
    // The detail card shows the list page's first row, whether the panel is open or not.
    virtual void ShowFirstRowDetail() = 0;
    // While the match panel is visible: its page rebuilt, then the detail card of the row the
    // rebuilt page names.
    virtual void RefreshListAndDetail() = 0;
    // A line on the marquee in the marquee's own colours.
    virtual void AddMarqueeLine(const QString& line) = 0;

protected:
    ~MatchPanelView() = default;
};

} // namespace corvana
