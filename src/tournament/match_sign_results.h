#pragma once

#include "protocol/game_packet.h"
#include "tournament/match_context.h"

namespace corvana {

// The sign-up result: the run signed up for the start it names (its current one, its next one
// or a later one) and the server's answer shown after that start.
void MatchSignUpResult(MatchContext& ctx, const GamePacket& Msg);

// The sign-out result: the run no longer signed up, and the server's answer shown.
void MatchSignOutResult(MatchContext& ctx, const GamePacket& Msg);

} // namespace corvana
