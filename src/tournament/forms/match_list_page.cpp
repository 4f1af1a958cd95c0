/*
 * Builds one page of the match list. When the runs are unbound, it binds them to definitions
 * first. It then empties the page and clamps the requested page. Each row slot is filled either as
 * a current run or, through the shared row card, as a previous match. Last come the paging buttons
 * and the page/pages caption. Tags carry what clicks need: the name label holds the definition's
 * MId, the start label the run index, and Pic_matchDetail the page shown.
 */
#include "tournament/forms/match_list_page.h"

#include "controls/pictures/picture_resources.h"
#include "platform/handler_fault.h"
#include "tournament/forms/match_detail_card.h"
#include "tournament/match_binding.h"
#include "tournament/match_list_paging.h"
#include "tournament/place_prize.h"
#include "tournament/time_texts.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr quint16 kRowPicture = 522;
constexpr quint16 kUpPicture = 535;
constexpr quint16 kDownPicture = 538;
constexpr quint16 kUpDisabledPicture = 537;
constexpr quint16 kDownDisabledPicture = 540;

// The two buttons are refreshed so that the new captions are painted.
void NameTournamentButtons(MatchPanels& p, const MatchDef& def) {
    p.ImgShowMatch.setICaption(MatchTitle(def));
    p.ImgMatchListName.setICaption(def.MName);
    p.ImgShowMatch.Refresh();
    p.ImgMatchListName.Refresh();
}

// Visibility and enabled state always change together, and the tag goes back to "0".
void SetPagingButton(ImageControl& button, quint16 picture, bool on) {
    button.setVisible(on);
    button.setEnabled(on);
    button.setTag(QStringLiteral("0"));
    LoadResPicture(picture, u"GIF", button);
}

// Resets the paging, the row card, every row slot and the detail card. A page with fewer runs
// therefore shows nothing left over from the previous one.
void EmptyPage(MatchPanels& p) {
    SetPagingButton(p.ImgUppage[0], kUpDisabledPicture, false);
    SetPagingButton(p.ImgDownpage[0], kDownDisabledPicture, false);
    p.LblShowPage[0].hide();
    p.LblShowPage[0].setCaption(QStringLiteral("1/1"));

    p.LMatchShow.hide();
    // Only card lines that have been loaded are touched.
    for (int k = 0; k <= p.LblInfoLMatch.UBound(); ++k) {
        if (!p.LblInfoLMatch.Exists(k))
            continue;
        p.LblInfoLMatch[k].setCaption({});
        p.LblInfoLMatch[k].hide();
    }
    for (int r = 0; r < kMatchListRowsPerPage; ++r) {
        p.LblMathName[r].setTag({});
        p.LblMathStart[r].setTag({});
        for (KitLabel* label :
             {&p.LblMathName[r], &p.LblMathStart[r], &p.LblMathLeft[r], &p.LblMathNum[r]})
            label->setCaption({});
        LoadResPicture(kRowPicture, u"GIF", p.ImgMatch[r]);
        p.ImgMatch[r].setTag(QStringLiteral("0"));
        p.ImgMatch[r].hide();
    }

    EmptyDetailCard(p);
}

// The texts under a run's name: the time to its start or end and who signed up.
void ShowCountdown(KitLabel& left, KitLabel& count, const MatchRun& row) {
    const char16_t* heading = nullptr;
    if (row.LeftSeconds > 0 && row.CMstate == 0)
        heading = u"距离开赛时间：";
    else if (row.LeftSeconds > 0 && row.CMstate == 1)
        heading = u"距离结束时间：";
    if (heading == nullptr) {
        left.setCaption({});
        count.setCaption({});
        return;
    }
    left.setCaption(QString::fromUtf16(heading) + TimeNumToStr(row.LeftSeconds, false));
    count.setCaption(QString::number(row.SignCount) + QStringLiteral(u"人已报名"));
}

// The name's tag holds the definition's MId and the start's tag the run's index i, for the
// handlers that open a run.
void ShowRunRow(MatchPanels& p, int r, int i, const MatchRun& row, const MatchDef& def) {
    p.LblMathName[r].setTag(QString::number(def.MId));
    p.LblMathName[r].setCaption(MatchTitle(def));
    p.LblMathStart[r].setCaption(row.StratTime);
    p.LblMathStart[r].setTag(QString::number(i));
    ShowCountdown(p.LblMathLeft[r], p.LblMathNum[r], row);
    for (KitLabel* label :
         {&p.LblMathName[r], &p.LblMathStart[r], &p.LblMathLeft[r], &p.LblMathNum[r]}) {
        label->show();
        label->raise();
    }
}

// One row card serves the page: a second previous match on the page takes it over. The card is
// taller than a row: on a low row it is raised to end with the last row, so that the panel's
// edge does not cut off its results.
void ShowPreviousMatchRow(MatchPanels& p, int r, int i, const MatchRun& row, const MatchDef& def) {
    // lowestTop is the card top that makes the card end with the last row. With the last row at
    // top 315 and a height of 60 and the card at 166, it is 209. Row 4 at 315 is then moved up to
    // 209, while row 0 at 55 keeps its own top.
    const ImageControl& lastRow = p.ImgMatch[kMatchListRowsPerPage - 1];
    const double lowestTop = lastRow.Top() + lastRow.Height() - p.LMatchShow.Height();
    p.LMatchShow.Move(p.ImgMatch[r].Left(), std::min(p.ImgMatch[r].Top(), lowestTop));
    ControlArray<KitLabel>& line = p.LblInfoLMatch;
    line[0].setTag(QString::number(def.MId));
    line[0].setCaption(MatchTitle(def));
    line[1].setCaption(row.LastRankTime);
    line[1].setTag(QString::number(i));
    line[2].setCaption(QStringLiteral(u"已结束"));
    if (row.LStratTime == row.LastRankTime) {
        line[3].setCaption(QStringLiteral(u"第%1名").arg(row.MyPlace));
        const QString prize = PlacePrize(row.LPrizeTab, row.MyPlace);
        line[4].setCaption(prize.isEmpty() ? QStringLiteral(u"无") : prize);
    } else {
        line[1].setCaption(row.LStratTime);
        line[3].setCaption(QStringLiteral(u"未参赛"));
        line[4].setCaption(QStringLiteral(u"未参赛"));
    }
    line[5].setCaption(row.nike);
    line[6].setCaption(row.LFirstPri);
    // The card's seven lines are those BuildRowCard loads.
    for (int k = 0; k <= 6; ++k) {
        line[k].show();
        line[k].raise();
    }
    p.LMatchShow.show();
}

// The label's tag keeps the page count. With 3 pages on page 2, both buttons are enabled and the
// label reads "2/3". A single page hides the buttons and the label.
void ShowPageCount(MatchPanels& p, const MatchListPage& shown) {
    p.LblShowPage[0].setTag(QString::number(shown.pages));
    const bool paged = shown.pages > 1;
    SetPagingButton(p.ImgUppage[0], paged ? kUpPicture : kUpDisabledPicture, paged);
    SetPagingButton(p.ImgDownpage[0], paged ? kDownPicture : kDownDisabledPicture, paged);
    p.LblShowPage[0].setVisible(paged);
    p.LblShowPage[0].setCaption(QStringLiteral("%1/%2").arg(shown.page).arg(shown.pages));
}

} // namespace

// The title is the definition's name behind a fixed prefix, used on the rows, the card and the
// match button.
QString MatchTitle(const MatchDef& def) {
    return QStringLiteral("Corvana") + def.MName;
}

// The index may run from 0 to AllMatchNum, and any other value throws HandlerFault instead of
// reading outside AllMatch.
const MatchDef& BoundDefinition(const TournamentState& t, const MatchRun& row) {
    if (row.MatchIndex < 0 || row.MatchIndex > t.AllMatchNum())
        throw HandlerFault("match list row bound past the definitions");
    return t.AllMatch[static_cast<std::size_t>(row.MatchIndex)];
}

bool InitCurMatchShow(MatchPanels& p, TournamentState& t, qint16& page) {
    // No runs means there is no page to show.
    if (t.CurMatchNum() == 0)
        return false;
    // The match button is named after the last definition bound, even when binding stops short. An
    // incomplete binding returns before the page is emptied.
    if (MatchRunsUnbound(t)) {
        const MatchBinding binding = BindMatchRuns(t);
        if (binding.lastDefinition > 0)
            NameTournamentButtons(p, t.AllMatch[static_cast<std::size_t>(binding.lastDefinition)]);
        if (!binding.complete)
            return false;
    }
    EmptyPage(p);
    const int rows = t.CurMatchShowNum();
    // With no rows the page tag is cleared, so nothing reads a page from it.
    if (rows == 0) {
        p.Pic_matchDetail.setTag({});
        return false;
    }
    // page is written back, so the caller keeps the clamped value.
    const MatchListPage shown = ClampMatchListPage(page, rows);
    page = shown.page;
    p.Pic_matchDetail.setTag(QString::number(page));
    // Runs are numbered from 1, so i == rows is the last run: it is still shown and the loop stops
    // after it. If first is 1 and rows is 3, slots 0 to 2 are filled.
    for (int r = 0; r < kMatchListRowsPerPage; ++r) {
        const int i = shown.first + r;
        const MatchRun& row = t.CurMatchShow[static_cast<std::size_t>(i)];
        const MatchDef& def = BoundDefinition(t, row);
        p.ImgMatch[r].show();
        if (row.CLastFlg)
            ShowPreviousMatchRow(p, r, i, row, def);
        else
            ShowRunRow(p, r, i, row, def);
        if (i >= rows)
            break;
    }
    // The row card is a panel of its own: the rows below it stay under it.
    if (!p.LMatchShow.isHidden())
        p.LMatchShow.raise();
    ShowPageCount(p, shown);
    return true;
}

} // namespace corvana
