#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "startup/form_load.h"
#include "tournament/match_reset.h"

namespace corvana {

void WireTournamentStartup(ClientAssembly& app, StartupSteps& steps) {
    steps.initMatchData = [&state = app.state] { initMatchData(state); };
}

} // namespace corvana
