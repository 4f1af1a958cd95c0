#pragma once

#include "state/client_state.h"
#include "tournament/forms/match_panels.h"

namespace corvana {

class MonotonicClock;

// The tournament's second tick, called by the pump on every tick and working at most once a
// second: the server clock advanced and shown, the ranking refresh lock ended, the automatic
// sign-ups, the countdowns of the run list, the match button's caption, and the open panel's
// countdowns (the ranking's, or the list page's rows and detail card, which also asks for the
// server's clock again every three minutes).
void refreshLeftTime(MatchPanels& p, ClientState& state, const MonotonicClock& clock);

} // namespace corvana
