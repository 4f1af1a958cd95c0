#pragma once

#include "protocol/game_packet.h"
#include "tournament/match_context.h"

namespace corvana {

// The run state: a match of the run started or ended (with or without a ranking), the next
// match promoted after an end; the server's text is shown and the list page refreshed even for
// a run or start the client does not hold.
void MatchState(MatchContext& ctx, const GamePacket& Msg);

} // namespace corvana
