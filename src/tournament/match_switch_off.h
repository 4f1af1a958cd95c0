#pragma once

#include "tournament/match_context.h"

namespace corvana {

// Nothing loaded, ready or on its way: the next configuration message starts again.
void UnloadMatch(TournamentState& t);

// The tournament switched off when a message comes that the lists are not ready for: unloaded and
// its entry points hidden.
void SwitchOffMatch(MatchContext& ctx);

} // namespace corvana
