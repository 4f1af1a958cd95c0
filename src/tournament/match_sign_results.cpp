/*
 * Applies the server's answers to sign-up and sign-out requests. Both need the configuration
 * loaded and the list built, otherwise the tournament is switched off; an answer for a run the
 * client does not hold is dropped without a message. An accepted answer is applied to the run and
 * stamps SignTick, and the server's text goes to the system list.
 */
#include "tournament/match_sign_results.h"

#include "platform/clock.h"
#include "protocol/match_run_messages.h"
#include "tournament/match_lookups.h"
#include "tournament/match_prize.h"
#include "tournament/match_show_list.h"
#include "tournament/match_switch_off.h"
#include "tournament/time_texts.h"

namespace corvana {
namespace {

constexpr quint8 kAccepted = 1;

// Sign-up and sign-out answer requests made from the list, so they need it built.
bool ListReady(const TournamentState& t) {
    return t.MatchCfgLoaded && t.MatchListReady;
}

void SignUp(MatchContext& ctx, qint16 idx, const QString& start,
            const MatchSignUpResultMessage& result) {
    TournamentState& t = ctx.state.tournament;
    const qint16 count = result.SignCount.Get();
    const qint32 pool = result.Pool.Get();
    MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
    // A sign-up for the current start updates the count, the prize table from the server's pool
    // and the list rows at once.
    if (start == run.StratTime) {
        run.SignCount = count;
        run.CPstate = 1;
        run.SignTick = StampOf(ctx.clock);
        SetMatchPrize(t, run.CId, pool, start);
        splitMatchInfo(t);
        ctx.view->DetailRefresh(run.CId);
        return;
    }
    // A later start than the current one is taken as the run's match; the list keeps showing
    // the old start until the next message that rebuilds it.
    const bool moves =
        start == run.NextTime || (!run.StratTime.isEmpty() && ClockTextLater(start, run.StratTime));
    if (!moves)
        return;
    run.StratTime = start;
    run.CPstate = 1;
    run.SignCount = count;
    run.CMstate = 0;
    run.SignTick = StampOf(ctx.clock);
    SetMatchPrize(t, run.CId, pool, start);
}

} // namespace

void MatchSignUpResult(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!ListReady(t))
        return SwitchOffMatch(ctx);
    const MatchSignUpResultMessage result = DecodeMatchSignUpResultMessage(Msg);
    const qint16 idx = GetCurMatchIndex(t, result.CId.Get());
    if (idx == 0)
        return;
    const QString start = TimeNumToStr(result.StartTime.Get(), true);
    if (result.Result == kAccepted)
        SignUp(ctx, idx, start, result);
    // The start is shown even when the sign-up was refused.
    ctx.chat.addSysMsg(QStringLiteral(u"报名(") + start + QStringLiteral(u")：") + result.Text);
}

void MatchSignOutResult(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!ListReady(t))
        return SwitchOffMatch(ctx);
    const MatchSignOutResultMessage result = DecodeMatchSignOutResultMessage(Msg);
    const qint32 cid = result.CId.Get();
    const qint16 idx = GetCurMatchIndex(t, cid);
    if (idx == 0)
        return;
    if (result.Result == kAccepted) {
        MatchRun& run = t.CurMatch[static_cast<size_t>(idx)];
        // A sign-out leaves SignCount and the prize table as they were.
        run.CPstate = 0;
        run.SignTick = StampOf(ctx.clock);
        splitMatchInfo(t);
        ctx.view->DetailRefresh(cid);
    }
    ctx.chat.addSysMsg(result.Text);
}

} // namespace corvana
