#pragma once

#include "controls/kit/key_events.h"
#include "controls/kit/lazy_picture.h"
#include "platform/clock.h"
#include "platform/hooks.h"
#include "platform/waits.h"
#include "state/client_state.h"
#include "tournament/forms/match_panels.h"
#include "tournament/rank_page_view.h"

#include <QPixmap>
#include <memory>

namespace corvana {

// The list page's two procedures the controls call; the app's wiring fills them.
struct MatchListPageHooks : HookGroup {
    using HookGroup::HookGroup;

    // InitCurMatchShow: builds list page `page` (0 counts as 1) into the rows.
    Required<void(int page)> InitCurMatchShow{*this, "MatchListPageHooks::InitCurMatchShow"};
    // ShowMatchDetail: shows the card of CurMatchShow row `row`.
    Required<void(int row)> ShowMatchDetail{*this, "MatchListPageHooks::ShowMatchDetail"};
};

// The behaviour of the tournament panels' controls: opening the panels from their buttons
// (growing from the button), the slide button, paging, the row click, sign-up, the ranking's
// refresh and paint, closing, Esc and dragging. The tags of the controls keep the page numbers
// and the ranking's run, as the handlers expect to read them.
class MatchPanelControls {
public:
    // The list page's hooks join hooks.
    MatchPanelControls(MatchPanels& panels, PictureBox& surface, ClientState& state,
                       const MonotonicClock& clock, WaitService& waits, HookCheck& hooks);

    void ImgOpenMatchBtn_MouseMove();
    void ImgOpenMatchBtn_MouseUp();
    void ImgShowMatch_MouseDown();
    void ImgShowSort_MouseDown();
    void ImgUppage_Click(int index);
    void ImgDownpage_Click(int index);
    void LblMathStart_Click(int index);
    void ImgSign_Click();
    void ImgRefresh_Click();
    void ImgCloseList_Click(int index);
    // Hover looks of the panels' buttons; a mouse move over a panel puts them back.
    void ImgCloseList_MouseMove(int index);
    void ImgMatch_MouseMove(int index);
    void ImgSign_MouseMove();
    void ImgRefresh_MouseMove();
    void ImgUppage_MouseMove(int index);
    void ImgDownpage_MouseMove(int index);
    // The pointer on the table surface: the slide button, and the panels' buttons, back to their
    // normal looks.
    void ResetSlideButtonFromSurface();
    void ResetPanelButtonsFromSurface();
    void Panel_KeyDown(PictureBox& panel, qint16 keyCode);
    void Panel_MouseDown(PictureBox& panel, qint16 button, double x, double y);
    void Panel_MouseMove(PictureBox& panel, qint16 button, double x, double y);
    void Panel_MouseUp(PictureBox& panel, qint16 button, double x, double y);

    // The ranking panel's part of the handlers' steps.
    void ShowRankPage(const MatchRun& run, const RankPageView& view);
    void ShowRankingSummary(const QString& place, const QString& score, const QString& gap);
    void RestartRankingPanel(const QString& startTime);
    void HideRefreshButton();
    void HideRanking();
    void HideRankingNote();
    void ShowRankingButton();
    void HideEntryPoints();

    // Esc on the panels.
    KeyEvents& MatchKeys() { return matchKeys_; }
    KeyEvents& SortKeys() { return sortKeys_; }

    // Filled by the app's wiring with the list page's procedures.
    MatchListPageHooks listPage;

private:
    // The list page built, then the card of its first row.
    void ShowListPage(int page);
    MatchRun* RankingRun();
    void DrawRankPage(const MatchRun& run, int first);
    void ZoomOpen(PictureBox& panel, const QPixmap& background, const inode_pic& from);
    void LockRefresh(bool shown);
    void ResetMatchPanelHover();
    void ResetRankingPanelHover();
    // The drag flag lives in a tag the panel's own handlers read: ImgShowSign's for the match
    // panel, the panel's for the ranking.
    void SetDragFlag(PictureBox& panel, const QString& flag);
    bool Dragging(PictureBox& panel);

    MatchPanels& p_;
    PictureBox& surface_;
    ClientState& state_;
    const MonotonicClock& clock_;
    WaitService& waits_;
    const LazyPicture& matchBackground_;
    const LazyPicture& rankingBackground_;
    KeyEvents matchKeys_;
    KeyEvents sortKeys_;
    qint64 MatchOpenTick = 0;
    qint64 SortOpenTick = 0;
    float PanelDragX = 0;
    float PanelDragY = 0;
};

} // namespace corvana
