/*
 * Arms and later sends the ready message, waiting 2 s per step and showing a still-due score sheet
 * first.
 */
#include "records/ready_sequence.h"

#include "platform/clock.h"
#include "play/table_context.h"
#include "protocol/seating_messages.h"
#include "protocol/send_msg.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "state/client_state.h"

namespace corvana {
namespace {

constexpr qint64 kReadyWaitMs = 2000;

} // namespace

void StopJadeNum(SettleContext& ctx) {
    PrizeState& prize = ctx.table.state.prize;
    prize.ReadyDue = true;
    // ReadyTime starts the first wait that SendReadyAfterPrize checks.
    prize.ReadyTime = ctx.clock.NowMs();
}

void SendReadyAfterPrize(SettleContext& ctx) {
    ClientState& state = ctx.table.state;
    PrizeState& prize = state.prize;
    const qint64 now = ctx.clock.NowMs();
    if (now - prize.ReadyTime < kReadyWaitMs)
        return;
    if (prize.ScoreDue) {
        ctx.records.ShowScore();
        prize.ScoreDue = false;
        // Restarting the clock gives the sheet its own 2 s. ReadyDue stays set, so the pump calls
        // this step again.
        prize.ReadyTime = now;
        return;
    }
    // Cleared before sending, so the pump stops calling this step.
    prize.ReadyDue = false;
    // The seat is read now: it may have changed since the sequence was armed.
    GamePacket ready = BuildReadyPacket(state.seats[0].SeatMask);
    SendMsg(state.net, ready, state.seats[0].UserName);
}

} // namespace corvana
