#pragma once

#include "protocol/game_packet.h"
#include "tournament/match_context.h"

namespace corvana {

// The run list: the whole run table replaced by fresh runs, unbound to their definitions.
void MatchList(MatchContext& ctx, const GamePacket& Msg);

// The next match of a run: noted, and the run rolled over to it unless its match is running.
void MatchNextRun(MatchContext& ctx, const GamePacket& Msg);

// A page of a run's live ranking: its rows and the own place and score, shown on the ranking
// panel when the panel is for that run.
void MatchRankPage(MatchContext& ctx, const GamePacket& Msg);

} // namespace corvana
