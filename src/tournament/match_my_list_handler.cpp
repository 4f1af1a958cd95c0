/*
 * Applies the player's own-runs message: each listed run the client holds is marked signed up, and
 * running when the entry says so, at the listed start, with the ranking button shown for a running
 * one. The message is used only while the configuration is loaded or downloading, and it sets
 * MyListReceived.
 */
#include "tournament/match_my_list_handler.h"

#include "platform/clock.h"
#include "protocol/match_run_messages.h"
#include "tournament/first_list_page.h"
#include "tournament/match_lookups.h"
#include "tournament/match_switch_off.h"
#include "tournament/time_texts.h"

namespace corvana {
namespace {

// An entry in this state marks the run's match as running (CMstate 1).
constexpr quint8 kEntryRunning = 2;

// The start the player is in becomes the current one; a different start already known stays
// as the next, in time-of-day order.
void TakeStart(MatchRun& run, const QString& start) {
    if (run.StratTime.isEmpty()) {
        run.StratTime = start;
        return;
    }
    if (run.StratTime == start)
        return;
    // E.g. current 20:00 and own start 18:00: 18:00 becomes current and 20:00 next.
    if (ClockTextLater(run.StratTime, start)) {
        run.NextTime = run.StratTime;
        run.StratTime = start;
    } else {
        run.NextTime = start;
    }
    // Both branches give the next match the current duration.
    run.NextDuration = run.Duration;
    run.NextStrDuration = run.CurStrDuration;
}

void TakePart(MatchContext& ctx, MatchRun& run, const MatchMyListEntry& entry) {
    run.CPstate = 1;
    run.SignTick = StampOf(ctx.clock);
    run.CMstate = entry.State == kEntryRunning ? 1 : 0;
    TakeStart(run, TimeNumToStr(entry.StartTime.Get(), true));
    if (run.CMstate == 1 && !ctx.view->RankingButtonShown()) {
        ctx.view->ShowRankingButton();
        ctx.view->SetRankingRun(run.CId);
    }
}

} // namespace

void MatchMyList(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    // Without a configuration in hand the message is dropped without turning the tournament off.
    if (!t.MatchCfgDownloading && !t.MatchCfgLoaded)
        return;
    if (t.Md5_Server.isEmpty() || t.MatchFileUrl.isEmpty())
        return SwitchOffMatch(ctx);
    t.MyListReceived = true;
    for (const MatchMyListEntry& entry : DecodeMatchMyListMessage(Msg).Entries) {
        const qint16 idx = GetCurMatchIndex(t, entry.CId.Get());
        if (idx != 0)
            TakePart(ctx, t.CurMatch[static_cast<size_t>(idx)], entry);
    }
    // During a download the download's end builds the page.
    if (!t.MatchCfgDownloading && t.MatchCfgParsed)
        ShowFirstListPage(ctx);
}

} // namespace corvana
