#pragma once

#include "state/client_state.h"

namespace corvana {

// Puts the tournament front end back to nothing: no definitions, runs, configuration or server
// time, and the player's goods forgotten. The room's tournament identity, the goods catalogue,
// the room stake limits and LeavingTable survive, and no control is touched.
void initMatchData(ClientState& state);

} // namespace corvana
