/*
 * Handles the clicks, hovers, key presses and drags of the two tournament panels (the match list
 * and the ranking) and of the table buttons that open them. An opening handler closes the other
 * panel, fills the one being opened (the list page hooks for the list, DrawRankPage for the
 * ranking), then grows it from its button with ZoomInPanel. Page numbers, the ranking's run id,
 * the drag flag and each button's look are kept in control tags, so every handler reads its state
 * back from the MatchPanels controls. MatchOpenTick and SortOpenTick stop a second press from
 * re-entering an opening that is still running.
 */
#include "tournament/forms/match_panel_controls.h"

#include "controls/kit/vb_units.h"
#include "table/table_pictures.h"
#include "tournament/forms/rank_page_painter.h"
#include "tournament/forms/zoom_in_panel.h"
#include "tournament/match_requests.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cmath>

namespace corvana {
namespace {

// The box the panels zoom to. ZoomOpen centres it on the surface: a 1000x700 surface puts the
// panel's corner at (190, 150).
constexpr double kPanelWidth = 620;
constexpr double kPanelHeight = 400;
// A drag moves the panel only once the pointer is this many pixels or more from the press point on
// either axis. Smaller moves are ignored until mouse up.
constexpr double kDragThreshold = 5;
// The left-button code and the Esc key code, as the event handlers receive them.
constexpr qint16 kLeftButton = 1;
constexpr qint16 kEscape = 27;
// The slide button sits this many pixels right of the tournament button, at either scale.
constexpr double kSlideGap = 94;

// Picture ids of the slide button. The Hidden pair is used while the list button is hidden and the
// Shown pair while it shows, each with its hover look.
constexpr quint16 kSlideHiddenPicture = 562;
constexpr quint16 kSlideHiddenHover = 563;
constexpr quint16 kSlideShownPicture = 564;
constexpr quint16 kSlideShownHover = 565;
constexpr quint16 kSignDisabledPicture = 544;
constexpr quint16 kRefreshPicture = 552;
constexpr quint16 kRefreshDisabledPicture = 554;

// Normal and hover pictures of the panels' buttons; the paging pairs are indexed by panel
// (0 the list, 1 the ranking).
constexpr quint16 kClosePicture = 514;
constexpr quint16 kCloseHover = 515;
constexpr quint16 kRowPicture = 522;
constexpr quint16 kRowHover = 523;
constexpr quint16 kSignPicture = 527;
constexpr quint16 kSignHover = 528;
constexpr quint16 kRefreshHover = 553;
constexpr quint16 kUpPicture[] = {535, 529};
constexpr quint16 kUpHover[] = {536, 530};
constexpr quint16 kDownPicture[] = {538, 532};
constexpr quint16 kDownHover[] = {539, 533};

// Look tags record which picture a button holds, so Hover and Unhover reload only on a change. The
// drag flag shares the hover tag's text but is kept in other tags.
const QString kNormalTag = QStringLiteral("0");
const QString kHoverTag = QStringLiteral("1");
const QString kDisabledTag = QStringLiteral("2");
const QString kDragTag = QStringLiteral("1");

// A tag read as a number; empty or not a number reads 0.
int TagNumber(const QString& tag) {
    return tag.toInt();
}

// Visibility and the enabled state always move together: a control is either shown and pressable,
// or hidden and disabled.
void SetShownEnabled(QWidget& control, bool on) {
    control.setVisible(on);
    control.setEnabled(on);
}

// The hover picture is loaded only on the first move over the button. Later moves find the hover
// tag and skip the reload.
void Hover(ImageControl& button, quint16 picture) {
    if (button.Tag() == kHoverTag)
        return;
    button.setTag(kHoverTag);
    LoadGifPicture(button, picture);
}

// The normal look back, for a button out of its normal look.
void Unhover(ImageControl& button, quint16 picture) {
    if (button.Tag() == kNormalTag)
        return;
    button.setTag(kNormalTag);
    LoadGifPicture(button, picture);
}

// Only a button that can be pressed at the moment loses its hover look: a disabled one keeps
// its disabled picture.
void UnhoverIfLive(ImageControl& button, quint16 picture) {
    if (!button.isHidden() && button.isEnabled())
        Unhover(button, picture);
}

} // namespace

// The backgrounds are the panels' lazy pictures. Click focus lets a click on either panel give it
// keyboard focus, which it needs before it can receive key presses.
MatchPanelControls::MatchPanelControls(MatchPanels& panels, PictureBox& surface, ClientState& state,
                                       const MonotonicClock& clock, WaitService& waits,
                                       HookCheck& hooks)
    : listPage(hooks), p_(panels), surface_(surface), state_(state), clock_(clock), waits_(waits),
      matchBackground_(panels.matchListBackground), rankingBackground_(panels.rankingBackground),
      matchKeys_(panels.Pic_matchDetail), sortKeys_(panels.Pic_sortDetail) {
    p_.Pic_matchDetail.setFocusPolicy(Qt::ClickFocus);
    p_.Pic_sortDetail.setFocusPolicy(Qt::ClickFocus);
}

// Which hover picture is loaded depends on whether the list button is currently hidden.
void MatchPanelControls::ImgOpenMatchBtn_MouseMove() {
    ImageControl& slide = p_.ImgOpenMatchBtn;
    if (slide.Tag() == kHoverTag)
        return;
    slide.setTag(kHoverTag);
    LoadGifPicture(slide, p_.ImgShowMatch.isHidden() ? kSlideHiddenHover : kSlideShownHover);
}

void MatchPanelControls::ResetSlideButtonFromSurface() {
    Unhover(p_.ImgOpenMatchBtn,
            p_.ImgShowMatch.isHidden() ? kSlideHiddenPicture : kSlideShownPicture);
}

// Called while the pointer is over the table rather than a panel. The paging and refresh buttons
// are reset only on a panel that shows, and only when they are live, so a disabled picture stays.
void MatchPanelControls::ResetPanelButtonsFromSurface() {
    p_.ImgShowMatch.MouseOut();
    p_.ImgShowSort.MouseOut();
    Unhover(p_.ImgCloseList[0], kClosePicture);
    Unhover(p_.ImgCloseList[1], kClosePicture);
    if (!p_.Pic_matchDetail.isHidden()) {
        UnhoverIfLive(p_.ImgUppage[0], kUpPicture[0]);
        UnhoverIfLive(p_.ImgDownpage[0], kDownPicture[0]);
    }
    if (!p_.Pic_sortDetail.isHidden()) {
        UnhoverIfLive(p_.ImgUppage[1], kUpPicture[1]);
        UnhoverIfLive(p_.ImgDownpage[1], kDownPicture[1]);
        UnhoverIfLive(p_.ImgRefresh, kRefreshPicture);
    }
}

// Toggles the list button. Hiding it parks the slide button at the scaled left edge. Showing it
// puts the list button there and the slide button kSlideGap to its right: at scale 2 the list
// button sits at 6 and the slide button at 100. The tag is reset so the next move loads a hover
// picture again.
void MatchPanelControls::ImgOpenMatchBtn_MouseUp() {
    ImageControl& slide = p_.ImgOpenMatchBtn;
    inode_pic& button = p_.ImgShowMatch;
    const double left = 3 * state_.table.LayoutScaleX;
    slide.setTag(kNormalTag);
    if (!button.isHidden()) {
        LoadGifPicture(slide, kSlideHiddenPicture);
        button.hide();
        slide.setLeft(left);
        return;
    }
    LoadGifPicture(slide, kSlideShownPicture);
    button.setLeft(left);
    slide.setLeft(button.Left() + kSlideGap);
    button.show();
}

// The panel grows from the button's top-left corner. LeavingTable and the session are passed on to
// the zoom.
void MatchPanelControls::ZoomOpen(PictureBox& panel, const QPixmap& background,
                                  const inode_pic& from) {
    ZoomInPanel(panel, background,
                {kPanelWidth, kPanelHeight, (surface_.Width() - kPanelWidth) / 2,
                 (surface_.Height() - kPanelHeight) / 2, from.Left(), from.Top()},
                waits_, state_.match.LeavingTable, state_.session);
}

void MatchPanelControls::ShowListPage(int page) {
    // The detail card then shows the row whose number the rebuild left in the first start label's
    // tag.
    listPage.InitCurMatchShow(page);
    listPage.ShowMatchDetail(TagNumber(p_.LblMathStart[0].Tag()));
}

// A press toggles the list panel. An open panel simply closes. A closed one closes the ranking,
// rebuilds the page held in its own tag, and zooms open.
void MatchPanelControls::ImgShowMatch_MouseDown() {
    if (MatchOpenTick > 0)
        return;
    MatchOpenTick = StampOf(clock_);
    // Also when the trap catches a fault below: the button must not stay dead.
    const auto done = qScopeGuard([this] { MatchOpenTick = 0; });
    if (!p_.Pic_matchDetail.isHidden()) {
        p_.Pic_matchDetail.hide();
        return;
    }
    p_.Pic_sortDetail.hide();
    ShowListPage(TagNumber(p_.Pic_matchDetail.Tag()));
    ZoomOpen(p_.Pic_matchDetail, matchBackground_.Get(), p_.ImgShowMatch);
}

// The ranking's run is the CurMatch entry whose CId equals the number in ListSort's tag, with
// entry 0 skipped. A tag of 0 or less, or no match, gives null. The pointer points into CurMatch,
// so it is valid only until that list is replaced.
MatchRun* MatchPanelControls::RankingRun() {
    const int cid = TagNumber(p_.ListSort.Tag());
    if (cid <= 0)
        return nullptr;
    TournamentState& t = state_.tournament;
    for (size_t i = 1; i < t.CurMatch.size(); ++i)
        if (t.CurMatch[i].CId == cid)
            return &t.CurMatch[i];
    return nullptr;
}

// Only the visibility depends on shown; the button is always left disabled with the disabled look.
void MatchPanelControls::LockRefresh(bool shown) {
    ImageControl& refresh = p_.ImgRefresh;
    refresh.setTag(kDisabledTag);
    LoadGifPicture(refresh, kRefreshDisabledPicture);
    refresh.setEnabled(false);
    refresh.setVisible(shown);
}

// Toggles the ranking panel. Opening fills the gap line, and the rule line from the run's
// definition (left empty when MatchIndex is out of range). It then closes the list, zooms open,
// and paints the first rank page.
void MatchPanelControls::ImgShowSort_MouseDown() {
    if (SortOpenTick > 0)
        return;
    SortOpenTick = StampOf(clock_);
    const auto done = qScopeGuard([this] { SortOpenTick = 0; });
    if (!p_.Pic_sortDetail.isHidden()) {
        p_.Pic_sortDetail.hide();
        return;
    }
    MatchRun* found = RankingRun();
    if (!found)
        return;
    // Copied: events run during the zoom and may replace the run list.
    const qint32 cid = found->CId;
    const MatchRun& run = *found;
    TournamentState& t = state_.tournament;
    p_.LblSortInfo[2].setCaption(RankSummaryOf(run).gap);
    const bool bound = run.MatchIndex >= 1 && run.MatchIndex <= t.AllMatchNum();
    p_.LblSortInfo[4].setCaption(
        QStringLiteral("比赛规则：") +
        (bound ? t.AllMatch[static_cast<size_t>(run.MatchIndex)].rl : QString()));
    // For CMstate 1, a ranking request goes out only when SortRequestTick is 0, so repeated opens
    // don't resend it. Clearing LblSortInfo[0]'s tag drops the page shown. Any other state clears
    // the pending request and hides the refresh button.
    if (run.CMstate == 1) {
        if (t.SortRequestTick == 0) {
            t.SortRequestTick = StampOf(clock_);
            p_.LblSortInfo[0].setTag({});
            RequestSortList(state_.net, run.CId);
        }
        LockRefresh(true);
        p_.LblSortTime.setCaption(run.StratTime);
    } else {
        t.SortRequestTick = 0;
        LockRefresh(false);
        p_.LblSortTime.setCaption(run.LastRankTime);
    }
    p_.LblSortTime.show();
    p_.LblSortTime.raise();
    p_.LblSortInfo[3].setCaption({});
    p_.LblSortInfo[3].hide();
    p_.Pic_matchDetail.hide();
    ZoomOpen(p_.Pic_sortDetail, rankingBackground_.Get(), p_.ImgShowSort);
    // Nothing is painted if the table is being left. The run is looked up again, and painted only
    // if ListSort still names the same CId.
    if (state_.match.LeavingTable)
        return;
    if (const MatchRun* after = RankingRun(); after && after->CId == cid)
        DrawRankPage(*after, 1);
}

// Paints the ranking from rank first onward. DrawSortList works on copies of the page, the page
// count and the counter text. They are written back to the tags only when it returns true; on
// false the paging buttons and counter hide and the tags keep their old values.
void MatchPanelControls::DrawRankPage(const MatchRun& run, int first) {
    QString page = p_.LblSortInfo[0].Tag();
    QString pages = p_.LblShowPage[1].Tag();
    QString pager = p_.LblShowPage[1].Caption();
    const bool paged =
        DrawSortList(p_.Pic_sortDetail, rankingBackground_.Get(), state_.tournament.rankPage,
                     run.RankRows, page, pages, pager, first);
    for (ImageControl* button : {&p_.ImgUppage[1], &p_.ImgDownpage[1]}) {
        SetShownEnabled(*button, paged);
        if (paged)
            button->raise();
    }
    p_.LblShowPage[1].setVisible(paged);
    if (!paged)
        return;
    p_.LblSortInfo[0].setTag(page);
    p_.LblShowPage[1].setTag(pages);
    p_.LblShowPage[1].setCaption(pager);
}

// Page up. On the list, page n rebuilds page n-1. On the ranking, page p redraws from
// (p-2)*kRanksPerPage+1, the first rank of the previous page, so page 3 restarts at rank
// kRanksPerPage+1.
void MatchPanelControls::ImgUppage_Click(int index) {
    if (index == 0) {
        const int page = TagNumber(p_.Pic_matchDetail.Tag());
        if (page > 1)
            ShowListPage(page - 1);
        return;
    }
    const MatchRun* run = RankingRun();
    const int page = TagNumber(p_.LblSortInfo[0].Tag());
    if (run && page > 1)
        DrawRankPage(*run, (page - 2) * kRanksPerPage + 1);
}

// Page down is bounded by the page count in the counter label's tag. Ranking page p continues at
// rank p*kRanksPerPage+1.
void MatchPanelControls::ImgDownpage_Click(int index) {
    if (index == 0) {
        const int page = TagNumber(p_.Pic_matchDetail.Tag());
        if (page < TagNumber(p_.LblShowPage[0].Tag()))
            ShowListPage(page + 1);
        return;
    }
    const MatchRun* run = RankingRun();
    const int page = TagNumber(p_.LblSortInfo[0].Tag());
    if (run && page < TagNumber(p_.LblShowPage[1].Tag()))
        DrawRankPage(*run, page * kRanksPerPage + 1);
}

// The card changes only when the label's tag names a CurMatchShow row that is bound to a
// definition.
void MatchPanelControls::LblMathStart_Click(int index) {
    const TournamentState& t = state_.tournament;
    const int row = TagNumber(p_.LblMathStart[index].Tag());
    if (row < 1 || row > t.CurMatchShowNum())
        return;
    const qint16 def = t.CurMatchShow[static_cast<size_t>(row)].MatchIndex;
    if (def >= 1 && def <= t.AllMatchNum())
        listPage.ShowMatchDetail(row);
}

// Signs up for the run whose card is shown, found by the row number in LblShowName's tag. The
// button is disabled before the request goes out.
void MatchPanelControls::ImgSign_Click() {
    const TournamentState& t = state_.tournament;
    const int row = TagNumber(p_.LblShowName.Tag());
    if (row < 1 || row > t.CurMatchShowNum())
        return;
    p_.ImgSign.setEnabled(false);
    SignUpMatch(state_.net, t.CurMatchShow[static_cast<size_t>(row)].CId);
    LoadGifPicture(p_.ImgSign, kSignDisabledPicture);
    p_.ImgSign.setTag(kDisabledTag);
}

// Repeats the ranking request for a CMstate 1 run. It clears the page shown and locks the button
// until RestartRankingPanel makes it live again.
void MatchPanelControls::ImgRefresh_Click() {
    const MatchRun* run = RankingRun();
    if (!run || run->CMstate != 1)
        return;
    state_.tournament.SortRequestTick = StampOf(clock_);
    p_.LblSortInfo[0].setTag({});
    RequestSortList(state_.net, run->CId);
    ImageControl& refresh = p_.ImgRefresh;
    refresh.setEnabled(false);
    refresh.setTag(kDisabledTag);
    LoadGifPicture(refresh, kRefreshDisabledPicture);
}

void MatchPanelControls::ImgCloseList_Click(int index) {
    (index == 0 ? p_.Pic_matchDetail : p_.Pic_sortDetail).hide();
}

void MatchPanelControls::ImgCloseList_MouseMove(int index) {
    Hover(p_.ImgCloseList[index], kCloseHover);
}

void MatchPanelControls::ImgMatch_MouseMove(int index) {
    Hover(p_.ImgMatch[index], kRowHover);
}

void MatchPanelControls::ImgSign_MouseMove() {
    Hover(p_.ImgSign, kSignHover);
}

void MatchPanelControls::ImgRefresh_MouseMove() {
    Hover(p_.ImgRefresh, kRefreshHover);
}

void MatchPanelControls::ImgUppage_MouseMove(int index) {
    if (!p_.ImgUppage[index].isHidden())
        Hover(p_.ImgUppage[index], kUpHover[index]);
}

void MatchPanelControls::ImgDownpage_MouseMove(int index) {
    Hover(p_.ImgDownpage[index], kDownHover[index]);
}

// Runs on each mouse move over the list panel. Row images whose tag reads 0, and missing elements
// of the row array, are left alone.
void MatchPanelControls::ResetMatchPanelHover() {
    p_.ImgMatchListName.MouseOut();
    for (int r = 0; r <= p_.ImgMatch.UBound(); ++r)
        if (p_.ImgMatch.Exists(r) && TagNumber(p_.ImgMatch[r].Tag()) != 0)
            Unhover(p_.ImgMatch[r], kRowPicture);
    UnhoverIfLive(p_.ImgSign, kSignPicture);
    UnhoverIfLive(p_.ImgUppage[0], kUpPicture[0]);
    UnhoverIfLive(p_.ImgDownpage[0], kDownPicture[0]);
    Unhover(p_.ImgCloseList[0], kClosePicture);
}

void MatchPanelControls::ResetRankingPanelHover() {
    Unhover(p_.ImgCloseList[1], kClosePicture);
    UnhoverIfLive(p_.ImgUppage[1], kUpPicture[1]);
    UnhoverIfLive(p_.ImgDownpage[1], kDownPicture[1]);
    UnhoverIfLive(p_.ImgRefresh, kRefreshPicture);
}

void MatchPanelControls::Panel_KeyDown(PictureBox& panel, qint16 keyCode) {
    if (keyCode == kEscape && !panel.isHidden())
        panel.hide();
}

// The match panel's flag goes into ImgShowSign's tag; every other panel uses its own tag.
void MatchPanelControls::SetDragFlag(PictureBox& panel, const QString& flag) {
    if (&panel == &p_.Pic_matchDetail)
        p_.ImgShowSign.setTag(flag);
    else
        panel.setTag(flag);
}

bool MatchPanelControls::Dragging(PictureBox& panel) {
    const QString& flag =
        &panel == &p_.Pic_matchDetail ? p_.ImgShowSign.Tag() : p_.Pic_sortDetail.Tag();
    return flag == kDragTag;
}

// A left press starts a drag and records the point that later moves are measured from.
void MatchPanelControls::Panel_MouseDown(PictureBox& panel, qint16 button, double x, double y) {
    if (button != kLeftButton)
        return;
    SetDragFlag(panel, kDragTag);
    PanelDragX = static_cast<float>(x);
    PanelDragY = static_cast<float>(y);
}

// Every move first resets that panel's hover looks. While dragging, a press at (100, 50) moved to
// (103, 52) is ignored, and moved to (108, 50) shifts the panel 8 right. processEvents lets the
// move show at once, and the ranking panel is also repainted.
void MatchPanelControls::Panel_MouseMove(PictureBox& panel, qint16 button, double x, double y) {
    if (&panel == &p_.Pic_matchDetail)
        ResetMatchPanelHover();
    else
        ResetRankingPanelHover();
    if (button != kLeftButton || !Dragging(panel))
        return;
    const double dx = x - PanelDragX;
    const double dy = y - PanelDragY;
    if (std::abs(dx) < kDragThreshold && std::abs(dy) < kDragThreshold)
        return;
    panel.Move(panel.Left() + dx, panel.Top() + dy);
    QCoreApplication::processEvents();
    if (&panel == &p_.Pic_sortDetail)
        panel.update();
}

// A left release ends the drag and applies the last offset, even one under the threshold.
void MatchPanelControls::Panel_MouseUp(PictureBox& panel, qint16 button, double x, double y) {
    if (button != kLeftButton)
        return;
    SetDragFlag(panel, {});
    panel.Move(panel.Left() + x - PanelDragX, panel.Top() + y - PanelDragY);
}

// Acts only while the ranking panel shows this run. When no repaint is asked for, the current page
// is kept and only the count changes: page 2 of 5 reads 2/5.
void MatchPanelControls::ShowRankPage(const MatchRun& run, const RankPageView& view) {
    if (p_.Pic_sortDetail.isHidden() || TagNumber(p_.ListSort.Tag()) != run.CId)
        return;
    if (view.repaintFirstPage) {
        DrawRankPage(run, 1);
    } else {
        const QString pages = QString::number(view.pageCount);
        p_.LblShowPage[1].setTag(pages);
        p_.LblShowPage[1].setCaption(p_.LblSortInfo[0].Tag() + QLatin1Char('/') + pages);
    }
    ShowRankingSummary(view.summary.place, view.summary.score, view.summary.gap);
}

void MatchPanelControls::ShowRankingSummary(const QString& place, const QString& score,
                                            const QString& gap) {
    const QString texts[] = {place, score, gap};
    for (int k = 0; k < 3; ++k) {
        p_.LblSortInfo[k].setCaption(texts[k]);
        p_.LblSortInfo[k].show();
    }
}

// Puts the ranking panel back to a fresh state: refresh live, background repainted, start time
// shown, panel closed.
void MatchPanelControls::RestartRankingPanel(const QString& startTime) {
    ImageControl& refresh = p_.ImgRefresh;
    refresh.setTag(kNormalTag);
    LoadGifPicture(refresh, kRefreshPicture);
    SetShownEnabled(refresh, true);
    p_.Pic_sortDetail.setPicture(rankingBackground_.Get());
    p_.LblSortTime.setCaption(startTime);
    p_.LblSortTime.show();
    p_.LblSortTime.raise();
    p_.Pic_sortDetail.hide();
}

void MatchPanelControls::HideRefreshButton() {
    SetShownEnabled(p_.ImgRefresh, false);
}

void MatchPanelControls::HideRanking() {
    SetShownEnabled(p_.ImgShowSort, false);
    p_.Pic_sortDetail.hide();
}

void MatchPanelControls::HideRankingNote() {
    p_.LblSortInfo[3].hide();
}

void MatchPanelControls::ShowRankingButton() {
    SetShownEnabled(p_.ImgShowSort, true);
    p_.ImgShowSort.raise();
}

void MatchPanelControls::HideEntryPoints() {
    SetShownEnabled(p_.ImgShowMatch, false);
    SetShownEnabled(p_.ImgShowSort, false);
    SetShownEnabled(p_.ImgOpenMatchBtn, false);
}

} // namespace corvana
