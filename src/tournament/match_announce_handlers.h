#pragma once

#include "protocol/game_packet.h"
#include "tournament/match_context.h"

namespace corvana {

// How many signed up for a run's current or next match, and the current match's prizes.
void MatchSignUpCount(MatchContext& ctx, const GamePacket& Msg);

// A new prize pool for a run's current match.
void MatchPool(MatchContext& ctx, const GamePacket& Msg);

// The champion of a run's finished match, told in the system list and on the marquee.
void MatchChampion(MatchContext& ctx, const GamePacket& Msg);

// How many seconds before a start the client signs up by itself; 0 or less: never.
void MatchRemind(MatchContext& ctx, const GamePacket& Msg);

} // namespace corvana
