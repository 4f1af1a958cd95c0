/*
 * Runs the tournament's once-a-second work for the table window. refreshLeftTime does nothing
 * until AdvanceServerClock lets a second through, then shows the server time and drives the
 * refresh lock, sign-ups, countdowns and the match button from one text of the current server
 * time. Only one open panel is then stepped: the ranking panel when it is shown, otherwise the
 * match list page whose number sits in the list panel's tag.
 */
#include "tournament/forms/second_tick_view.h"

#include "controls/pictures/picture_resources.h"
#include "platform/clock.h"
#include "tournament/forms/label_look.h"
#include "tournament/forms/match_button_caption.h"
#include "tournament/forms/match_list_page.h"
#include "tournament/match_list_paging.h"
#include "tournament/match_requests.h"
#include "tournament/second_tick.h"
#include "tournament/time_texts.h"

#include <cmath>

namespace corvana {
namespace {

constexpr quint16 kRefreshPicture = 552;
// Index, among the ranking's info labels, of the one holding the countdown.
constexpr int kRankingCountdown = 3;
constexpr double kDetailLeftPoints = 18;
constexpr quint32 kWhite = 0xFFFFFF;

void ReleaseRefreshButton(MatchPanels& p) {
    ImageControl& button = p.ImgRefresh;
    // The button is given back only while the ranking panel and the button are both shown and the
    // button is still disabled.
    if (p.Pic_sortDetail.isHidden() || button.isHidden() || button.isEnabled())
        return;
    button.setTag(QStringLiteral("0"));
    LoadResPicture(kRefreshPicture, u"GIF", button);
    button.setEnabled(true);
}

void RankingStep(MatchPanels& p, TournamentState& t, const QString& nowText) {
    // CurMatch starts at 1; a tag naming no run leaves the countdown untouched.
    const qint32 cid = p.ListSort.Tag().toInt();
    for (size_t i = 1; i < t.CurMatch.size(); ++i) {
        if (t.CurMatch[i].CId != cid)
            continue;
        const RankingCountdown countdown = CountDownRanking(t.CurMatch[i], nowText);
        KitLabel& label = p.LblSortInfo[kRankingCountdown];
        // An action that is neither Hide nor Show leaves the label as it stands.
        if (countdown.action == RankingCountdown::Action::Hide) {
            label.setCaption({});
            label.hide();
        } else if (countdown.action == RankingCountdown::Action::Show) {
            label.setCaption(countdown.text);
            label.show();
        }
        return;
    }
}

bool DetailShows(const MatchPanels& p, const TournamentState& t, const MatchRun& row) {
    // The range check keeps the AllMatch lookup inside the definitions; a run with no definition
    // never counts as shown.
    if (row.MatchIndex < 1 || row.MatchIndex > t.AllMatchNum())
        return false;
    return p.LblShowName.Caption() == MatchTitle(t.AllMatch[row.MatchIndex]) &&
           p.LblShowInfo[0].Caption() == row.StratTime;
}

void ShowDetailLeft(KitLabel& label, const MatchRun& row) {
    label.show();
    // Font size and colour are set together, only when the size differs, so a label already at 18
    // points keeps its colour.
    if (label.font().pointSizeF() != kDetailLeftPoints) {
        QFont font = label.font();
        font.setPointSizeF(kDetailLeftPoints);
        label.setFont(font);
        SetForeColor(label, kWhite);
    }
    label.setCaption(DetailLeftText(row));
}

void ListRowStep(MatchPanels& p, TournamentState& t, int k, MatchRun& row, const QString& nowText) {
    static const QString ended = QStringLiteral(u"已结束");
    KitLabel& left = p.LblMathLeft[k];
    KitLabel& count = p.LblMathNum[k];
    // A hidden row or one without a start shows the ended text, written only when the caption
    // differs.
    if (p.ImgMatch[k].isHidden() || row.StratTime.isEmpty()) {
        if (left.Caption() != ended) {
            left.setCaption(ended);
            count.setCaption({});
        }
        return;
    }
    if (row.CLastFlg) {
        left.setCaption(ended);
        count.setCaption({});
        return;
    }
    const ListRowTexts texts = CountDownListRow(row, nowText);
    left.setCaption(texts.left);
    count.setCaption(texts.count);
    // The detail card's remaining time follows this row only when its state is 1 and the card
    // shows the same run and start.
    if (row.CMstate == 1 && DetailShows(p, t, row))
        ShowDetailLeft(p.LblShowLeftTime, row);
}

void ListPageStep(MatchPanels& p, ClientState& state, const MonotonicClock& clock, qint64 now,
                  const QString& nowText) {
    TournamentState& t = state.tournament;
    // Example: tag 2 gives a first row one past a full page, rows being indexed from 1 in
    // CurMatchShow.
    const long page = std::lround(p.Pic_matchDetail.Tag().toDouble());
    const long first = (page - 1) * kMatchListRowsPerPage + 1;
    // A page past the list's end skips its rows and the server time resync.
    if (first > t.CurMatchShowNum())
        return;
    for (int k = 0; k < kMatchListRowsPerPage && first + k <= t.CurMatchShowNum(); ++k)
        ListRowStep(p, t, k, t.CurMatchShow[static_cast<size_t>(first + k)], nowText);
    if (ServerTimeResyncDue(t, now))
        RequestServerTime(state.net, clock, t.ServerTimeReqTick);
}

} // namespace

void refreshLeftTime(MatchPanels& p, ClientState& state, const MonotonicClock& clock) {
    TournamentState& t = state.tournament;
    const qint64 now = clock.NowMs();
    if (!AdvanceServerClock(t, state.session.SessionReady, now))
        return;
    p.LblServerTime.setCaption(ServerDateTimeText(t.ServerTime));
    const QString nowText = TimeNumToStr(t.ServerTime, true);
    if (EndRefreshLock(t.SortRequestTick, now))
        ReleaseRefreshButton(p);
    AutoSignUp(t, state.net, nowText, StampOf(clock));
    CountDownShownRuns(t, nowText);
    RotateMatchBtnCaption(p.ImgShowMatch, t, nowText, now);
    // The ranking panel takes precedence; the list page steps only when its tag holds a page of 1
    // or more.
    if (!p.Pic_sortDetail.isHidden())
        RankingStep(p, t, nowText);
    else if (!p.Pic_matchDetail.isHidden() && p.Pic_matchDetail.Tag().toDouble() >= 1)
        ListPageStep(p, state, clock, now, nowText);
}

} // namespace corvana
