/*
 * Keeps the match list panel in step with the tournament messages. Most entry points first check
 * that the panel shows and the list has rows. They then rebuild the page named in the panel's tag
 * through InitCurMatchShow and put a row on the detail card with ShowMatchDetail. Because a
 * rebuild empties the card, the card's run is found again by its title and start captions rather
 * than by a stored row.
 */
#include "tournament/forms/match_panel_refresh.h"

#include "controls/pictures/picture_resources.h"
#include "platform/leading_number.h"
#include "tournament/forms/match_detail_card.h"
#include "tournament/forms/match_list_page.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr quint16 kSlideButtonOpen = 564;

// The number a tag holds, as the 16-bit page and row numbers take it.
qint16 TagNumber(const QString& tag) {
    // The value is clamped before the cast, so an out-of-range tag reads as the 16-bit limit
    // instead of wrapping: 40000 becomes 32767.
    return static_cast<qint16>(std::clamp(LeadingNumber(tag), -32768.0, 32767.0));
}

qint16 FirstRowOfPage(const MatchPanels& p) {
    return TagNumber(p.LblMathStart[0].Tag());
}

void RebuildShownPage(MatchPanels& p, TournamentState& t) {
    qint16 page = TagNumber(p.Pic_matchDetail.Tag());
    InitCurMatchShow(p, t, page);
}

// The row of the current match a card with this title and start showed, or 0.
qint16 RowShowing(const TournamentState& t, const QString& title, const QString& start) {
    for (qint16 j = 1; j <= t.CurMatchShowNum(); ++j) {
        const MatchRun& row = t.CurMatchShow[static_cast<std::size_t>(j)];
        // Rows with CLastFlg set are skipped, so only a run's current match can be found.
        if (title == MatchTitle(BoundDefinition(t, row)) && row.StratTime == start && !row.CLastFlg)
            return j;
    }
    return 0;
}

bool ListOpen(const MatchPanels& p, const TournamentState& t) {
    return !p.Pic_matchDetail.isHidden() && t.CurMatchShowNum() > 0;
}

} // namespace

// Page 1 is built before any button changes, so a failure leaves the buttons hidden. The slide
// button's tag is reset so its next hover loads.
bool ShowFirstMatchListPage(MatchPanels& p, TournamentState& t) {
    qint16 page = 1;
    if (!InitCurMatchShow(p, t, page))
        return false;
    p.ImgShowMatch.show();
    p.ImgShowMatch.setEnabled(true);
    p.ImgShowMatch.raise();
    p.ImgOpenMatchBtn.setTag(QStringLiteral("0"));
    p.ImgOpenMatchBtn.show();
    p.ImgOpenMatchBtn.setEnabled(true);
    p.ImgOpenMatchBtn.raise();
    LoadResPicture(kSlideButtonOpen, u"GIF", p.ImgOpenMatchBtn);
    return true;
}

void DetailRefresh(MatchPanels& p, const TournamentState& t, qint32 cid) {
    // Does nothing for a closed panel or an empty card. The card is redrawn only when its row
    // still exists and belongs to run cid.
    if (!ListOpen(p, t) || p.LblShowName.Caption().isEmpty())
        return;
    const qint16 j = RowShowing(t, p.LblShowName.Caption(), p.LblShowInfo[0].Caption());
    if (j > 0 && t.CurMatchShow[static_cast<std::size_t>(j)].CId == cid)
        ShowMatchDetail(p, t, j);
}

void PageRefresh(MatchPanels& p, TournamentState& t) {
    if (!ListOpen(p, t))
        return;
    const QString title = p.LblShowName.Caption();
    const QString start = p.LblShowInfo[0].Caption();
    // A positive row in the name label's tag means the card showed a run. Without one, or with an
    // empty caption, the page's first row is shown after the rebuild.
    const bool showedRun = TagNumber(p.LblShowName.Tag()) > 0;
    RebuildShownPage(p, t);
    if (!showedRun || title.isEmpty() || start.isEmpty())
        return ShowMatchDetail(p, t, FirstRowOfPage(p));
    // The rebuild emptied the card: it shows its match again whichever run the message was
    // for, or the page's first row when its match left the list.
    const qint16 j = RowShowing(t, title, start);
    ShowMatchDetail(p, t, j == 0 ? FirstRowOfPage(p) : j);
}

void RefreshListKeepingDetail(MatchPanels& p, TournamentState& t) {
    if (!ListOpen(p, t))
        return;
    // Read before the rebuild, which rewrites the first start label's tag.
    const qint16 row = FirstRowOfPage(p);
    RebuildShownPage(p, t);
    if (row > 0)
        ShowMatchDetail(p, t, row);
}

void RefreshDetail(MatchPanels& p, const TournamentState& t) {
    if (ListOpen(p, t))
        ShowFirstRowDetail(p, t);
}

void ShowFirstRowDetail(MatchPanels& p, const TournamentState& t) {
    ShowMatchDetail(p, t, FirstRowOfPage(p));
}

void RefreshListAndDetail(MatchPanels& p, TournamentState& t) {
    if (!ListOpen(p, t))
        return;
    RebuildShownPage(p, t);
    ShowMatchDetail(p, t, FirstRowOfPage(p));
}

void FillEmptyPrizeLine(MatchPanels& p) {
    KitLabel& line = p.LblInfoLMatch[4];
    if (line.Caption().isEmpty())
        line.setCaption(QStringLiteral(u"无"));
}

} // namespace corvana
