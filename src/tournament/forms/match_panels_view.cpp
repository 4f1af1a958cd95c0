/*
 * Passes each tournament panel request from the handlers on to the free functions that work on the
 * panels, to the panel controls object, or straight to a single control. The panels, the controls,
 * the tournament state and the table state are held by reference and shared with those functions.
 * The view keeps only one flag of its own, which makes the rowsBuilt hook fire once, after the
 * first InitMatchUI.
 */
#include "tournament/forms/match_panels_view.h"

#include "tournament/forms/init_match_ui.h"
#include "tournament/forms/match_panel_controls.h"
#include "tournament/forms/match_panel_refresh.h"
#include "tournament/forms/match_panels.h"

#include <utility>

namespace corvana {

void MatchPanelsView::InitMatchUI() {
    initMatchUI(p_, table_);
    // std::exchange sets the flag and returns its old value, so only the first call runs the hook,
    // and only after initMatchUI has built the rows; later calls still run initMatchUI itself.
    if (!std::exchange(rowsBuilt_, true))
        rowsBuilt();
}

void MatchPanelsView::HideEntryPoints() {
    c_.HideEntryPoints();
}

bool MatchPanelsView::ShowFirstListPage() {
    return ShowFirstMatchListPage(p_, t_);
}

void MatchPanelsView::DetailRefresh(qint32 cid) {
    corvana::DetailRefresh(p_, t_, cid);
}

// The run id is not used: the page refresh works from the tournament state alone.
void MatchPanelsView::PageRefresh(qint32) {
    corvana::PageRefresh(p_, t_);
}

// Whether the button is shown is read from the control's hidden state, not kept separately.
bool MatchPanelsView::RankingButtonShown() const {
    return !p_.ImgShowSort.isHidden();
}

void MatchPanelsView::ShowRankingButton() {
    c_.ShowRankingButton();
}

// The run's id is kept as text in the ranking list's tag, where the second tick reads it back with
// toInt to find whose countdown to show.
void MatchPanelsView::SetRankingRun(qint32 cid) {
    p_.ListSort.setTag(QString::number(cid));
}

bool MatchPanelsView::RankingPanelShown() const {
    return !p_.Pic_sortDetail.isHidden();
}

void MatchPanelsView::RestartRankingPanel(const QString& startTime) {
    c_.RestartRankingPanel(startTime);
}

void MatchPanelsView::HideRefreshButton() {
    c_.HideRefreshButton();
}

void MatchPanelsView::HideRanking() {
    c_.HideRanking();
}

void MatchPanelsView::HideRankingNote() {
    c_.HideRankingNote();
}

void MatchPanelsView::ShowRankingSummary(const QString& place, const QString& score,
                                         const QString& gap) {
    c_.ShowRankingSummary(place, score, gap);
}

void MatchPanelsView::FillEmptyPrizeLine() {
    corvana::FillEmptyPrizeLine(p_);
}

void MatchPanelsView::ShowRankPage(const MatchRun& run, const RankPageView& view) {
    c_.ShowRankPage(run, view);
}

void MatchPanelsView::RefreshListKeepingDetail() {
    corvana::RefreshListKeepingDetail(p_, t_);
}

void MatchPanelsView::RefreshDetail() {
    corvana::RefreshDetail(p_, t_);
}

void MatchPanelsView::ShowFirstRowDetail() {
    corvana::ShowFirstRowDetail(p_, t_);
}

void MatchPanelsView::RefreshListAndDetail() {
    corvana::RefreshListAndDetail(p_, t_);
}

void MatchPanelsView::AddMarqueeLine(const QString& line) {
    corvana::AddMarqueeLine(p_, table_, line);
}

} // namespace corvana
