#pragma once

#include "protocol/deal_message.h"
#include "protocol/game_packet.h"

namespace corvana {

struct TableContext;

// A deal opens a hand: the lobby hears of it, the table is cleared, the hand state starts, the
// hand id is kept, the keep-alive and the between-hands clocks stop; then the 27 cards are
// stored, the animation flies card backs to the seats, the hand is sorted by points and shown,
// and the buttons usable outside the own turn appear. A card or hand id that does not fit its
// signed field stops the deal where it is met (HandlerFault). A reset of the session during the
// animation stops the deal after the flight it interrupted.
void DealFrame(TableContext& ctx, const GamePacket& Msg);

// The cards and the animation, the middle of the deal. False when the session was reset during
// the animation.
[[nodiscard]] bool MsgDecode_1(TableContext& ctx, const DealMessage& deal);

// One step of the moving card back.
void trmMovePai_Timer(TableContext& ctx);

} // namespace corvana
