#pragma once

#include "state/tournament_state.h"

namespace corvana {

// Rebuilds the match list's rows from the runs: a run's current start when it has one, then
// its previous match when the champion is known. Rows edited since the last rebuild (countdowns)
// are replaced by the runs' values.
void splitMatchInfo(TournamentState& t);

} // namespace corvana
