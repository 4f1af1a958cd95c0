#include "tournament/match_switch_off.h"

#include "platform/run_if.h"

namespace corvana {

void SwitchMatchOff(MatchContext& ctx) {
    TournamentState& t = ctx.state.tournament;
    t.MatchCfgLoaded = false;
    t.MatchListReady = false;
    t.MatchCfgDownloading = false;
    RunIf(ctx.steps.hideEntryPoints);
}

} // namespace corvana
