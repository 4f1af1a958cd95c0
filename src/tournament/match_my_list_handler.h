#pragma once

#include "protocol/game_packet.h"
#include "tournament/match_context.h"

namespace corvana {

// The player's own runs: each one listed marked signed up (or running) at the start it names,
// and, with the configuration read, the first list page built.
void MatchMyList(MatchContext& ctx, const GamePacket& Msg);

} // namespace corvana
