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
    ShopState& shop = ctx.table.state.shop;
    shop.ReadyDue = true;
    shop.ReadyTime = ctx.clock.NowMs();
}

void SendReadyAfterPrize(SettleContext& ctx) {
    ClientState& state = ctx.table.state;
    ShopState& shop = state.shop;
    const qint64 now = ctx.clock.NowMs();
    if (now - shop.ReadyTime < kReadyWaitMs)
        return;
    if (shop.ScoreDue) {
        ctx.records.ShowScore();
        shop.ScoreDue = false;
        shop.ReadyTime = now;
        return;
    }
    shop.ReadyDue = false;
    // The seat is read now: it may have changed since the sequence was armed.
    GamePacket ready = BuildReadyPacket(state.seats[0].SeatMask);
    SendMsg(state.net, ready, state.seats[0].UserName);
}

} // namespace corvana
