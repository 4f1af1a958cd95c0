/*
 * Runs the pump's step that shows the score sheet once the settlement delay has passed, then
 * clears ScoreDue.
 */
#include "records/after_hand_sheet.h"

#include "platform/clock.h"
#include "play/table_context.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "state/client_state.h"

namespace corvana {

void ShowScoreAfterPrize(SettleContext& ctx) {
    const ClientState& state = ctx.table.state;
    PrizeState& prize = ctx.table.state.prize;
    if (!prize.ScoreDue || ctx.clock.NowMs() - state.settle.ScoreDueTime <= kScoreShowDelayMs)
        return;
    // A pending ready message leaves ScoreDue set, and SendReadyAfterPrize shows the sheet in its
    // place.
    if (prize.ReadyDue)
        return;
    ctx.records.ShowScore();
    prize.ScoreDue = false;
}

} // namespace corvana
