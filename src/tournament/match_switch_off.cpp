/*
 * Clears the tournament's loaded, listed and downloading flags, then has the view hide its entry
 * points.
 */
#include "tournament/match_switch_off.h"

namespace corvana {

void UnloadMatch(TournamentState& t) {
    t.MatchCfgLoaded = false;
    t.MatchListReady = false;
    t.MatchCfgDownloading = false;
}

void SwitchOffMatch(MatchContext& ctx) {
    UnloadMatch(ctx.state.tournament);
    ctx.view->HideEntryPoints();
}

} // namespace corvana
