#pragma once

#include "state/tournament_state.h"
#include "tournament/forms/match_panels.h"

namespace corvana {

// The card's texts emptied and its stamp, sign-up button and time left hidden; the title's tag
// and the button's state are left.
void EmptyDetailCard(MatchPanels& panels);

// Fills the match panel's detail card for row of the list (from 1): title, start, player limits,
// duration, fee, description, the player's state for the run and the prize lines. The card is
// emptied first and stays empty for a row out of range, a row bound to no definition and a
// previous match's row. The title's tag keeps the row.
void ShowMatchDetail(MatchPanels& panels, const TournamentState& t, qint16 row);

} // namespace corvana
