/*
 * Applies a run-state message. For a held run at its current start, the state is stored in the run
 * and in getCmd75_3; a start clears the previous match's leftovers and either drops the start for
 * a player not signed up or prepares the ranking panel, while an end keeps or drops the ranking
 * and promotes the next match.
 */
#include "tournament/match_state_handler.h"

#include "protocol/match_run_messages.h"
#include "tournament/match_lookups.h"
#include "tournament/match_prize.h"
#include "tournament/match_show_list.h"
#include "tournament/time_texts.h"

namespace corvana {
namespace {

constexpr quint8 kStarted = 1;
constexpr quint8 kEndedRanked = 2;
constexpr quint8 kEndedUnranked = 3;

void Started(MatchContext& ctx, MatchRun& run, const QString& start) {
    TournamentState& t = ctx.state.tournament;
    ctx.chat.addSysMsg(start + QStringLiteral(u"比赛开始了！"));
    run.CLastFlg = false;
    run.LFirstPri.clear();
    run.nike.clear();
    run.LStratTime.clear();
    if (run.CPstate == 0) {
        // Not joined: the match is no longer one this client can take part in.
        run.StratTime.clear();
        run.SignTick = 0;
        // getCmd75_3 is cleared so the next-run message that follows rolls the run over.
        t.getCmd75_3 = 0;
        return;
    }
    run.CMstate = 1;
    ctx.view->ShowRankingButton();
    run.LastRankTime.clear();
    // Both the last prize table and the ranking rows are left with only their empty element 0.
    run.LPrizeTab.assign(1, PrizeColumn{});
    ctx.view->SetRankingRun(run.CId);
    run.RankRows.assign(1, MatchRankRow{});
    if (ctx.view->RankingPanelShown()) {
        t.SortRequestTick = 0;
        ctx.view->RestartRankingPanel(run.StratTime);
    }
}

void KeepRanking(MatchContext& ctx, MatchRun& run, const QString& start) {
    ctx.chat.addSysMsg(start + QStringLiteral(u"比赛结束了！"));
    ctx.view->ShowRankingButton();
    ctx.view->SetRankingRun(run.CId);
    if (run.StratTime.isEmpty())
        return;
    // The finished match's start, entrant count and prize table are kept as its last ranking
    // before the run's start is cleared.
    run.LastRankTime = run.StratTime;
    run.LCount = run.SignCount;
    run.SignCount = 0;
    run.StratTime.clear();
    run.LPrizeTab = run.PrizeTab;
}

void DropRanking(MatchContext& ctx, MatchRun& run) {
    run.SignCount = 0;
    ctx.view->HideRanking();
    run.LastRankTime.clear();
    run.RankRows.assign(1, MatchRankRow{});
}

void PromoteNext(TournamentState& t, MatchRun& run) {
    run.StratTime = run.NextTime;
    run.Duration = run.NextDuration;
    run.CurStrDuration = run.NextStrDuration;
    run.NextTime.clear();
    run.NextDuration = 0;
    run.NextStrDuration.clear();
    run.CMstate = 0;
    run.CPstate = 0;
    run.SignTick = 0;
    SetMatchPrize(t, run.CId, 0, QString());
}

void Ended(MatchContext& ctx, MatchRun& run, quint8 state, const QString& start) {
    TournamentState& t = ctx.state.tournament;
    run.CPstate = 0;
    run.CMstate = 0;
    t.SortRequestTick = 0;
    ctx.view->HideRefreshButton();
    run.CLastFlg = false;
    if (state == kEndedRanked)
        KeepRanking(ctx, run, start);
    else
        DropRanking(ctx, run);
    // An end with a known next match rolls the run straight over to it, with a prize table built
    // from PoolBase.
    if (!run.NextTime.isEmpty())
        PromoteNext(t, run);
    if (ctx.view->RankingPanelShown())
        ctx.view->HideRankingNote();
}

} // namespace

void MatchState(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!t.MatchCfgDownloading && !t.MatchCfgLoaded)
        return;
    const MatchStateMessage message = DecodeMatchStateMessage(Msg);
    const qint32 cid = message.CId.Get();
    const qint16 idx = GetCurMatchIndex(t, cid);
    const QString start = TimeNumToStr(message.StartTime.Get(), true);
    if (idx != 0 && t.CurMatch[static_cast<size_t>(idx)].StratTime == start) {
        MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
        // Any state value is stored, also ones that neither start nor end the match.
        run.CMstate = message.State;
        t.getCmd75_3 = message.State;
        if (message.State == kStarted)
            Started(ctx, run, start);
        else if (message.State == kEndedRanked || message.State == kEndedUnranked)
            Ended(ctx, run, message.State, start);
    }
    ctx.chat.addSysMsg(message.Text);
    splitMatchInfo(t);
    ctx.view->PageRefresh(cid);
}

} // namespace corvana
