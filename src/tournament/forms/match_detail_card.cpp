/*
 * Fills and empties the match panel's detail card. ShowMatchDetail first empties the card, then
 * checks the row and its definition index. For a valid row it writes texts from the run and its
 * definition, the stamp or sign-up button for the player's state, and the prize lines. Prize lines
 * after the first are created on demand below the line above. EmptyDetailCard only empties their
 * captions.
 */
#include "tournament/forms/match_detail_card.h"

#include "controls/pictures/picture_resources.h"
#include "tournament/forms/match_list_page.h"

namespace corvana {
namespace {

constexpr quint16 kSignedUpStamp = 526;
constexpr quint16 kSignUpButton = 527;
constexpr quint16 kRunningStamp = 542;
constexpr quint16 kEndedStamp = 543;
constexpr int kInfoLines = 4;
constexpr double kPrizeLineGap = 2;

void ShowPicture(ImageControl& control, quint16 picture) {
    LoadResPicture(picture, u"GIF", control);
    control.show();
}

void ShowPlayerState(MatchPanels& p, const MatchRun& row) {
    // CPstate 1 shows the signed-up stamp whatever CMstate is. With CPstate 0, CMstate 0 shows the
    // sign-up button, while 1 and 2 show the running or ended stamp. Any other pair shows nothing.
    if (row.CPstate == 1) {
        ShowPicture(p.ImgShowSign, kSignedUpStamp);
    } else if (row.CPstate == 0 && row.CMstate == 0) {
        LoadResPicture(kSignUpButton, u"GIF", p.ImgSign);
        // The sign-up button's tag is reset to "0" each time it is shown.
        p.ImgSign.setTag(QStringLiteral("0"));
        p.ImgSign.show();
    } else if (row.CPstate == 0 && row.CMstate == 1) {
        ShowPicture(p.ImgShowSign, kRunningStamp);
    } else if (row.CPstate == 0 && row.CMstate == 2) {
        ShowPicture(p.ImgShowSign, kEndedStamp);
    }
}

// Line k of the prizes, made below line k - 1 the first time a card needs it.
KitLabel& PrizeLine(MatchPanels& p, int k) {
    // Line k - 1 must exist already, so lines are requested from 0 upwards, as WritePrizeLine's
    // callers do.
    if (p.LblPrizeInfo.Exists(k))
        return p.LblPrizeInfo[k];
    KitLabel& above = p.LblPrizeInfo[k - 1];
    KitLabel& line = p.LblPrizeInfo.Load(k);
    line.Move(p.LblPrizeInfo[0].Left(), above.Top() + above.Height() + kPrizeLineGap);
    return line;
}

void WritePrizeLine(MatchPanels& p, int k, const PrizeColumn& column) {
    KitLabel& line = PrizeLine(p, k);
    line.setCaption(column.Rank + QStringLiteral(": ") + column.Prize);
    line.show();
}

// The run's own prizes, up to the first entry without a rank; the definition's, shares still
// unconverted and every entry written, when the run has none.
void ShowPrizeLines(MatchPanels& p, const MatchRun& row, const MatchDef& def) {
    // The run's prizes stop at the first entry with an empty rank, so lines after it are not
    // written.
    for (std::size_t k = 0; k < row.PrizeTab.size(); ++k) {
        if (row.PrizeTab[k].Rank.isEmpty())
            break;
        WritePrizeLine(p, static_cast<int>(k), row.PrizeTab[k]);
    }
    if (!p.LblPrizeInfo[0].Caption().isEmpty())
        return;
    for (std::size_t k = 0; k < def.PrizeTab.size(); ++k)
        WritePrizeLine(p, static_cast<int>(k), def.PrizeTab[k]);
}

} // namespace

void EmptyDetailCard(MatchPanels& p) {
    p.ImgShowSign.hide();
    p.ImgSign.hide();
    p.LblShowName.setCaption({});
    for (int k = 0; k < kInfoLines; ++k)
        p.LblShowInfo[k].setCaption({});
    for (int k = 0; k <= p.LblPrizeInfo.UBound(); ++k)
        if (p.LblPrizeInfo.Exists(k))
            p.LblPrizeInfo[k].setCaption({});
    p.LblNote.setCaption({});
    p.LblShowLeftTime.setCaption({});
    p.LblShowLeftTime.hide();
}

void ShowMatchDetail(MatchPanels& p, const TournamentState& t, qint16 row) {
    EmptyDetailCard(p);
    // The sign-up button is re-enabled on every call, even when the row then turns out to be
    // invalid.
    p.ImgSign.setEnabled(true);
    p.LblShowName.setTag({});
    // Rows are numbered from 1 to CurMatchShowNum.
    if (row < 1 || row > t.CurMatchShowNum())
        return;
    const MatchRun& run = t.CurMatchShow[static_cast<std::size_t>(row)];
    // Definitions are also numbered from 1. A previous match's row (CLastFlg) gets no card.
    if (run.MatchIndex < 1 || run.MatchIndex > t.AllMatchNum() || run.CLastFlg)
        return;
    const MatchDef& def = t.AllMatch[static_cast<std::size_t>(run.MatchIndex)];
    // The title's tag is set only once the row has passed every check.
    p.LblShowName.setTag(QString::number(row));
    p.LblShowName.setCaption(MatchTitle(def));
    p.LblShowInfo[0].setCaption(run.StratTime);
    // The player limits read as utl-ut, for example "2-8".
    p.LblShowInfo[1].setCaption(QStringLiteral("%1-%2").arg(def.utl).arg(def.ut));
    p.LblShowInfo[2].setCaption(run.CurStrDuration);
    p.LblShowInfo[3].setCaption(def.FeeText);
    p.LblNote.setCaption(def.des);
    p.LblNote.show();
    p.LblNote.raise();
    // The headings were hidden by the reset, so each pair is shown and raised again with its text.
    for (int k = 0; k < kInfoLines; ++k) {
        for (KitLabel* label : {&p.LblShowTip[k], &p.LblShowInfo[k]}) {
            label->raise();
            label->show();
        }
    }
    ShowPlayerState(p, run);
    ShowPrizeLines(p, run, def);
}

} // namespace corvana
