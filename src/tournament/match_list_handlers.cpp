/*
 * Handles the run list, next-run and rank-page messages, all working on the shared TournamentState
 * and needing the configuration loaded or downloading. MatchList rebuilds the run table; the other
 * two find a run by CId, update it and ask the panel view to repaint. Runs sit from index 1, so a
 * lookup result of 0 means no such run.
 */
#include "tournament/match_list_handlers.h"

#include "platform/handler_fault.h"
#include "protocol/match_list_messages.h"
#include "tournament/match_lookups.h"
#include "tournament/match_prize.h"
#include "tournament/match_show_list.h"
#include "tournament/match_switch_off.h"
#include "tournament/time_texts.h"

#include <limits>

namespace corvana {
namespace {

// Pages starting at or before this row repaint the ranking panel's first page; later pages only
// update its page count.
constexpr int kLastPaintedFirst = 10;

bool ConfigAtHand(const TournamentState& t) {
    return t.MatchCfgLoaded || t.MatchCfgDownloading;
}

QString StartText(const std::optional<qint32>& start) {
    return start ? TimeNumToStr(*start, true) : QString();
}

// A run's place is a 16-bit number; a row further down cannot be the player's.
qint16 PlaceOf(int place) {
    if (place > std::numeric_limits<qint16>::max())
        throw HandlerFault("own ranking place above 32767");
    return static_cast<qint16>(place);
}

} // namespace

void MatchList(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    const MatchListMessage list = DecodeMatchListMessage(Msg);
    const int n = list.runs.Count();
    // An empty Md5_Server or MatchFileUrl, or a list with no runs, turns the tournament off
    // instead.
    if (t.Md5_Server.isEmpty() || t.MatchFileUrl.isEmpty() || n == 0 || !ConfigAtHand(t))
        return SwitchOffMatch(ctx);
    // Sized n + 1 with runs at 1..n, each starting from defaults, so earlier sign-up and ranking
    // state is dropped.
    t.CurMatch.assign(static_cast<size_t>(n) + 1, MatchRun{});
    for (int i = 0; i < n; ++i) {
        const MatchListEntry& entry = list.runs.At(i);
        MatchRun& run = t.CurMatch[static_cast<size_t>(i) + 1];
        run.CId = entry.CId.Get();
        run.StratTime = StartText(entry.STime);
        run.Duration = entry.Duration.Get();
        run.CurStrDuration = TimeNumToStr(run.Duration, false);
        run.PoolBase = entry.PoolBase.Get();
    }
}

void MatchNextRun(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!ConfigAtHand(t))
        return SwitchOffMatch(ctx);
    const NextRunMessage next = DecodeNextRunMessage(Msg);
    const qint16 idx = GetCurMatchIndex(t, next.CId.Get());
    if (idx <= 0)
        return;
    MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
    run.NextTime = StartText(next.NextStart);
    run.NextDuration = next.NextDuration.Get();
    run.NextStrDuration = TimeNumToStr(run.NextDuration, false);
    // getCmd75_3 holds the state from the last run-state message; at 1 the match is running, so
    // only the next match is noted.
    if (t.getCmd75_3 != 1) {
        run.StratTime = run.NextTime;
        run.Duration = run.NextDuration;
        run.CurStrDuration = run.NextStrDuration;
        run.NextTime.clear();
        run.NextStrDuration.clear();
        run.NextDuration = 0;
        run.CMstate = 0;
        run.SignCount = 0;
        run.CPstate = 0;
        run.SignTick = 0;
        SetMatchPrize(t, run.CId, 0, QString());
    }
    // Cleared after each next-run message, so a running state holds back at most one rollover.
    t.getCmd75_3 = 0;
    splitMatchInfo(t);
    ctx.view->PageRefresh(run.CId);
}

void MatchRankPage(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!ConfigAtHand(t))
        return;
    const RankPageMessage page = DecodeRankPageMessage(Msg);
    const qint32 cid = page.CId.Get();
    const qint16 idx = GetCurMatchIndex(t, cid);
    // A page for another start than the run's current one is ignored.
    if (idx <= 0 ||
        TimeNumToStr(page.STime.Get(), true) != t.CurMatch[static_cast<size_t>(idx)].StratTime)
        return;
    MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
    ctx.view->SetRankingRun(cid);
    const int count = page.count.Get();
    if (count == 0)
        return;
    const int first = page.first;
    // Rows are indexed by place and resized to end at this page's last place, which also drops
    // rows past it: first 11 and count 10 give 21 elements.
    run.RankRows.resize(static_cast<size_t>(first + count));
    // Seat 0's user name is taken as the player's own.
    const QString& ownName = ctx.state.seating.Detail[0].username;
    for (int i = 0; i < count; ++i) {
        const RankPageRow& row = page.rows.At(i);
        MatchRankRow& ranked = run.RankRows[static_cast<size_t>(first + i)];
        ranked.RankName = row.RankName;
        ranked.RankScore = row.RankScore.Get();
        if (row.RankName == ownName) {
            run.MyPlace = PlaceOf(first + i);
            run.MyScore = ranked.RankScore;
        }
    }
    const bool repaint = first <= kLastPaintedFirst;
    ctx.view->ShowRankPage(
        run, RankPageView{repaint, repaint ? 0 : RankPageCount(run), RankSummaryOf(run)});
    if (!ctx.view->RankingButtonShown())
        ctx.view->ShowRankingButton();
}

} // namespace corvana
