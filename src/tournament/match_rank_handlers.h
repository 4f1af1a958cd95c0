#pragma once

#include "protocol/game_packet.h"
#include "tournament/match_context.h"

namespace corvana {

// The player's place and score while a match runs, shown on the ranking panel.
void MatchMyRank(MatchContext& ctx, const GamePacket& Msg);

// The player's final place and score, shown on the ranking panel, with the prize that place
// wins announced in the system list.
void MatchFinalRank(MatchContext& ctx, const GamePacket& Msg);

} // namespace corvana
