#pragma once

#include "protocol/game_packet.h"
#include "protocol/play_message.h"

namespace corvana {

struct TableContext;

// The play message: closes the turn that was open, clears what belonged to it, applies the
// play or pass (MsgDecode_6) and opens the next turn, or pauses a second after a won trick.
void Played(TableContext& ctx, const GamePacket& Msg);

// Applies one play or pass to the hand: bomb log and multiplier, trick points, the play to
// beat, the own hand against the server's echo, an opponent's cards, fan, bubble and finish mark.
void MsgDecode_6(TableContext& ctx, const PlayMessage& play);

} // namespace corvana
