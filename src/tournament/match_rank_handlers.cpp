/*
 * Handles the running and final rank messages for the player's own run. Both find the run by CId
 * and accept it only when its current start equals the message's start, then store place and
 * score, point the ranking panel at the run and show the summary lines. The final rank also hides
 * the refresh button and announces any prize the place wins.
 */
#include "tournament/match_rank_handlers.h"

#include "protocol/match_result_messages.h"
#include "tournament/match_lookups.h"
#include "tournament/place_prize.h"
#include "tournament/time_texts.h"

namespace corvana {
namespace {

bool Announced(const TournamentState& t) {
    return t.MatchCfgDownloading || t.MatchCfgLoaded;
}

// The run the result is for, when the client holds it at that start.
MatchRun* RunAt(TournamentState& t, qint32 cid, qint32 startTime) {
    const qint16 idx = GetCurMatchIndex(t, cid);
    if (idx == 0)
        return nullptr;
    MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
    return run.StratTime == TimeNumToStr(startTime, true) ? &run : nullptr;
}

void ShowRankingButton(MatchContext& ctx, qint32 cid) {
    ctx.view->SetRankingRun(cid);
    if (!ctx.view->RankingButtonShown())
        ctx.view->ShowRankingButton();
}

void ShowRankingSummary(MatchContext& ctx, const MatchRun& run, qint32 score) {
    // The place reads as place over entrants, e.g. 3/40, or 无排名 when no place is stored.
    const QString place = run.MyPlace != 0
                              ? QStringLiteral("%1/%2").arg(run.MyPlace).arg(run.SignCount)
                              : QStringLiteral(u"无排名");
    // Element 0 is empty, so the leader's row is element 1 and exists only when the table has at
    // least two elements.
    const bool leaderKnown = run.RankRows.size() > 1;
    // The gap is the leader's score minus the player's; it is 0 for the leader or when no leader
    // row exists.
    const QString gap = leaderKnown && run.MyPlace != 1
                            ? QString::number(run.RankRows[1].RankScore - run.MyScore, 'g', 15)
                            : QStringLiteral("0");
    ctx.view->ShowRankingSummary(place, QString::number(score), gap);
}

void Congratulate(MatchContext& ctx, const MatchRun& run) {
    const QString prize = PlacePrize(run.PrizeTab, run.MyPlace);
    // A place with no prize announces nothing.
    if (prize.trimmed().isEmpty())
        return;
    ctx.chat.addSysMsg(
        QStringLiteral(u"恭喜您在%1开始的比赛中取得第%2名!").arg(run.StratTime).arg(run.MyPlace));
    ctx.chat.addSysMsg(QStringLiteral(u"获得%1!").arg(prize));
}

} // namespace

void MatchMyRank(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!Announced(t))
        return;
    const MatchRankMessage rank = DecodeMatchRankMessage(Msg);
    const qint32 cid = rank.CId.Get();
    const qint32 startTime = rank.StartTime.Get();
    const qint32 place = rank.Place.Get();
    const qint32 score = rank.Score.Get();
    MatchRun* run = RunAt(t, cid, startTime);
    if (!run)
        return;
    // A place of 0 or below keeps the place already stored, unlike MatchFinalRank, which stores
    // any place through PlaceToStore.
    if (place > 0)
        run->MyPlace = PlaceToStore(place);
    run->MyScore = score;
    ShowRankingButton(ctx, cid);
    ShowRankingSummary(ctx, *run, score);
}

void MatchFinalRank(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!Announced(t))
        return;
    const MatchRankMessage rank = DecodeMatchRankMessage(Msg);
    const qint32 cid = rank.CId.Get();
    MatchRun* run = RunAt(t, cid, rank.StartTime.Get());
    if (!run)
        return;
    const qint32 place = rank.Place.Get();
    const qint32 score = rank.Score.Get();
    run->MyPlace = PlaceToStore(place);
    run->MyScore = score;
    ShowRankingButton(ctx, cid);
    t.SortRequestTick = 0;
    ctx.view->HideRefreshButton();
    ShowRankingSummary(ctx, *run, score);
    Congratulate(ctx, *run);
    ctx.view->FillEmptyPrizeLine();
}

} // namespace corvana
