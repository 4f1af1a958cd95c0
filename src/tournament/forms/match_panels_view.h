#pragma once

#include "platform/hooks.h"
#include "tournament/match_panel_view.h"

namespace corvana {

class MatchPanelControls;
struct MatchPanels;
struct TableState;
struct TournamentState;

// The tournament panels as the tournament handlers see them: the match list page and its
// detail card, the ranking panel and its button through the panels' controls, and the marquee.
class MatchPanelsView final : public MatchPanelView {
public:
    MatchPanelsView(MatchPanels& panels, MatchPanelControls& controls, TournamentState& t,
                    const TableState& table)
        : p_(panels), c_(controls), t_(t), table_(table) {}

    // Run once, right after the first InitMatchUI has built the list's rows.
    Many<void()> rowsBuilt{"MatchPanelsView::rowsBuilt"};

    void InitMatchUI() override;
    void HideEntryPoints() override;
    bool ShowFirstListPage() override;
    void DetailRefresh(qint32 cid) override;
    void PageRefresh(qint32 cid) override;
    bool RankingButtonShown() const override;
    void ShowRankingButton() override;
    void SetRankingRun(qint32 cid) override;
    bool RankingPanelShown() const override;
    void RestartRankingPanel(const QString& startTime) override;
    void HideRefreshButton() override;
    void HideRanking() override;
    void HideRankingNote() override;
    void ShowRankingSummary(const QString& place, const QString& score,
                            const QString& gap) override;
    void FillEmptyPrizeLine() override;
    void ShowRankPage(const MatchRun& run, const RankPageView& view) override;
    void RefreshListKeepingDetail() override;
    void RefreshDetail() override;
    void ShowFirstRowDetail() override;
    void RefreshListAndDetail() override;
    void AddMarqueeLine(const QString& line) override;

private:
    MatchPanels& p_;
    MatchPanelControls& c_;
    TournamentState& t_;
    const TableState& table_;
    bool rowsBuilt_ = false;
};

} // namespace corvana
