/*
 * Serves as a test double for MatchPanelView that swaps itself into a MatchContext on construction
 * and puts the previous view back on destruction. While it lives, code reaching the panels through
 * ctx.view hits this object first. Tests set only the std::function hooks they want to observe or
 * stub. The captured real view still carries every unhooked call, so the panels keep working
 * around the recorded ones.
 */
#pragma once

#include "tournament/match_context.h"

#include <functional>

namespace corvana::test {

// Recorders put in front of the assembly's tournament panels for as long as it lives: a call
// whose recorder is set goes to it, every other call to the real panels.
class RecordingMatchView final : public MatchPanelView {
public:
    // real_ is bound to the current *ctx.view in the initializer list, before the body replaces
    // ctx_.view. Reversing that order would make real_ this object and every forwarded call would
    // recurse. ctx.view must be non-null at construction.
    explicit RecordingMatchView(MatchContext& ctx) : ctx_(ctx), real_(*ctx.view) {
        ctx_.view = this;
    }
    // Restores the view captured at construction, so nested instances must be destroyed in reverse
    // order of creation. Otherwise an outer one would reinstall a view that is already gone.
    ~RecordingMatchView() { ctx_.view = &real_; }
    // Copies are deleted because a copy would not install itself, yet its destructor would still
    // reset ctx.view.
    RecordingMatchView(const RecordingMatchView&) = delete;
    RecordingMatchView& operator=(const RecordingMatchView&) = delete;

    // Every hook starts empty, which means forward; assigning a callable redirects its method, and
    // assigning nullptr returns to forwarding.
    std::function<void()> initMatchUI;
    std::function<void()> hideEntryPoints;
    // Hooks with a bool result must supply the value the calling code acts on, since the real
    // panel is not consulted once the hook is set.
    std::function<bool()> showFirstListPage;
    std::function<void(qint32 cid)> detailRefresh;
    std::function<void(qint32 cid)> pageRefresh;
    std::function<bool()> rankingButtonShown;
    std::function<void()> showRankingButton;
    std::function<void(qint32 cid)> setRankingRun;
    std::function<bool()> rankingPanelShown;
    std::function<void(const QString& startTime)> restartRankingPanel;
    std::function<void()> hideRefreshButton;
    std::function<void()> hideRanking;
    std::function<void()> hideRankingNote;
    std::function<void(const QString& place, const QString& score, const QString& gap)>
        showRankingSummary;
    std::function<void()> fillEmptyPrizeLine;
    std::function<void(const MatchRun& run, const RankPageView& view)> showRankPage;
    std::function<void()> refreshListKeepingDetail;
    std::function<void()> refreshDetail;
    std::function<void()> showFirstRowDetail;
    std::function<void()> refreshListAndDetail;
    std::function<void(const QString& line)> addMarqueeLine;

    // Only one branch of the conditional runs, so a set hook fully replaces the real panel's call
    // rather than adding to it.
    void InitMatchUI() override { initMatchUI ? initMatchUI() : real_.InitMatchUI(); }
    void HideEntryPoints() override {
        hideEntryPoints ? hideEntryPoints() : real_.HideEntryPoints();
    }
    bool ShowFirstListPage() override {
        return showFirstListPage ? showFirstListPage() : real_.ShowFirstListPage();
    }
    void DetailRefresh(qint32 cid) override {
        detailRefresh ? detailRefresh(cid) : real_.DetailRefresh(cid);
    }
    void PageRefresh(qint32 cid) override {
        pageRefresh ? pageRefresh(cid) : real_.PageRefresh(cid);
    }
    bool RankingButtonShown() const override {
        return rankingButtonShown ? rankingButtonShown() : real_.RankingButtonShown();
    }
    void ShowRankingButton() override {
        showRankingButton ? showRankingButton() : real_.ShowRankingButton();
    }
    void SetRankingRun(qint32 cid) override {
        setRankingRun ? setRankingRun(cid) : real_.SetRankingRun(cid);
    }
    bool RankingPanelShown() const override {
        return rankingPanelShown ? rankingPanelShown() : real_.RankingPanelShown();
    }
    void RestartRankingPanel(const QString& startTime) override {
        restartRankingPanel ? restartRankingPanel(startTime) : real_.RestartRankingPanel(startTime);
    }
    void HideRefreshButton() override {
        hideRefreshButton ? hideRefreshButton() : real_.HideRefreshButton();
    }
    void HideRanking() override { hideRanking ? hideRanking() : real_.HideRanking(); }
    void HideRankingNote() override {
        hideRankingNote ? hideRankingNote() : real_.HideRankingNote();
    }
    void ShowRankingSummary(const QString& place, const QString& score,
                            const QString& gap) override {
        // The three texts reach the hook or the real panel unchanged and in the same order.
        showRankingSummary ? showRankingSummary(place, score, gap)
                           : real_.ShowRankingSummary(place, score, gap);
    }
    void FillEmptyPrizeLine() override {
        fillEmptyPrizeLine ? fillEmptyPrizeLine() : real_.FillEmptyPrizeLine();
    }
    void ShowRankPage(const MatchRun& run, const RankPageView& view) override {
        showRankPage ? showRankPage(run, view) : real_.ShowRankPage(run, view);
    }
    void RefreshListKeepingDetail() override {
        refreshListKeepingDetail ? refreshListKeepingDetail() : real_.RefreshListKeepingDetail();
    }
    void RefreshDetail() override { refreshDetail ? refreshDetail() : real_.RefreshDetail(); }
    void ShowFirstRowDetail() override {
        showFirstRowDetail ? showFirstRowDetail() : real_.ShowFirstRowDetail();
    }
    void RefreshListAndDetail() override {
        refreshListAndDetail ? refreshListAndDetail() : real_.RefreshListAndDetail();
    }
    void AddMarqueeLine(const QString& line) override {
        addMarqueeLine ? addMarqueeLine(line) : real_.AddMarqueeLine(line);
    }

private:
    // Both are references, so this object must not outlive the context or the real panels it
    // forwards to.
    MatchContext& ctx_;
    MatchPanelView& real_;
};

} // namespace corvana::test
