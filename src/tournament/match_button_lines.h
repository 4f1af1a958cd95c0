#pragma once

#include "state/tournament_state.h"

#include <QString>

namespace corvana {

// The lines the match button's caption cycles through, rebuilt on every working second tick:
// five while a start the player plays in is running (score, place, minutes to its end), four
// while the player is signed up for a run (players, minutes to its start), else three (a prize
// teaser and an invitation). True when the set changed, so the caption starts again at line 0;
// the three-line set is not rebuilt while it stays in place.
bool BuildMatchBtnCaptions(TournamentState& t, const QString& nowText);

} // namespace corvana
