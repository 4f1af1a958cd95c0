#pragma once

#include "protocol/game_packet.h"
#include "protocol/settle_message.h"

namespace corvana {

class MonotonicClock;
class RecordsWindows;
struct TableContext;

// What the settlement works on besides the table.
struct SettleContext {
    TableContext& table;
    RecordsWindows& records;
    const MonotonicClock& clock;
};

// The dispatcher's branch for a settlement message: stops the clocks and hides the turn
// buttons, holds player-left messages back, keeps the record, and at the fourth record shows
// the sheet, stores the hand and starts the between-hands countdown. After every record it
// sends the order placed during the hand and declares the stake again.
void SettleFrame(SettleContext& ctx, const GamePacket& Msg);

// Keeps one record; at the fourth builds and shows the sheet.
void MsgDecode_9(SettleContext& ctx, const SettleMessage& record);

} // namespace corvana
