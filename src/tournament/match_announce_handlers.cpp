/*
 * Applies the tournament announcement messages to the runs in the tournament state, then rebuilds
 * the shown list with splitMatchInfo and asks the panel view to refresh.
 */
#include "tournament/match_announce_handlers.h"

#include "protocol/match_announce_messages.h"
#include "tournament/match_lookups.h"
#include "tournament/match_prize.h"
#include "tournament/match_show_list.h"
#include "tournament/time_texts.h"

namespace corvana {
namespace {

// The panel refreshes go ahead only while the list has rows to show.
void RefreshIfListed(const MatchContext& ctx, void (MatchPanelView::*refresh)()) {
    // An empty list gets no refresh, though its rows have still been rebuilt.
    if (ctx.state.tournament.CurMatchShowNum() > 0)
        (ctx.view->*refresh)();
}

} // namespace

void MatchSignUpCount(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    const SignUpCountMessage m = DecodeSignUpCountMessage(Msg);
    const QString start = TimeNumToStr(m.STime.Get(), true);
    const qint32 cid = m.CId.Get();
    // A run not found by its CId changes nothing, but the list is still rebuilt and refreshed.
    if (const qint16 idx = GetCurMatchIndex(t, cid); idx > 0) {
        MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
        // A start other than the run's current one is taken as the next match's, so only its count
        // is kept; the current match also gets its prizes for the new pool.
        if (start != run.StratTime) {
            run.NextCount = m.count.Get();
        } else {
            run.SignCount = m.count.Get();
            SetMatchPrize(t, cid, m.pool.Get(), start);
        }
    }
    splitMatchInfo(t);
    RefreshIfListed(ctx, &MatchPanelView::RefreshListKeepingDetail);
}

void MatchPool(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    const MatchPoolMessage m = DecodeMatchPoolMessage(Msg);
    const QString start = TimeNumToStr(m.STime.Get(), true);
    // When the prize could not be set, the list is neither rebuilt nor refreshed.
    if (!SetMatchPrize(t, m.CId.Get(), m.pool.Get(), start))
        return;
    splitMatchInfo(t);
    RefreshIfListed(ctx, &MatchPanelView::RefreshDetail);
}

void MatchChampion(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    const MatchChampionMessage m = DecodeMatchChampionMessage(Msg);
    const qint16 idx = GetCurMatchIndex(t, m.CId.Get());
    if (idx <= 0)
        return;
    MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
    run.LStratTime = TimeNumToStr(m.STime.Get(), true);
    run.nike = m.nike;
    run.LFirstPri = m.prize;
    // The flag marks the run as ended, which the second tick then shows on its list row.
    run.CLastFlg = true;
    ctx.chat.addSysMsg(QStringLiteral("冠军(%1)：%2").arg(run.LStratTime, run.nike));
    ctx.chat.addSysMsg(QStringLiteral("冠军奖励：") + run.LFirstPri);
    ctx.chat.addSysMsg(QStringLiteral("下一场比赛开始接受报名!"));
    ctx.view->AddMarqueeLine(QStringLiteral("%1的比赛已经结束，玩家%2夺得了冠军，获得了%3奖励！")
                                 .arg(run.LStratTime, run.nike, run.LFirstPri));
    // The sign-up call goes out only when the last ranking was for this finished match and a next
    // start is known.
    if (run.LastRankTime == run.LStratTime && !run.StratTime.isEmpty())
        ctx.view->AddMarqueeLine(
            run.StratTime + QStringLiteral("的比赛开始接受报名，请大家点击左上按钮参与报名！"));
    splitMatchInfo(t);
    RefreshIfListed(ctx, &MatchPanelView::RefreshListAndDetail);
}

void MatchRemind(MatchContext& ctx, const GamePacket& Msg) {
    // Only the value is stored; the second tick acts on it.
    ctx.state.tournament.RemindSeconds = DecodeMatchRemindMessage(Msg).seconds.Get();
}

} // namespace corvana
