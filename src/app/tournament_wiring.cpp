#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "startup/form_load.h"
#include "tournament/forms/init_match_ui.h"
#include "tournament/match_reset.h"

namespace corvana {

void WireTournament(ClientAssembly& app) {
    MatchContext& ctx = app.match;
    ctx.steps.addSysMsg = SysMsgStep(app);
    ctx.steps.initMatchUI = [&app] { initMatchUI(app.matchPanels, app.state.table); };
    app.dispatcher.Route(MessageHandler::MatchConfig,
                         [&ctx](const GamePacket& Msg) { MatchConfig(ctx, Msg); });
    app.dispatcher.Route(MessageHandler::ServerTime,
                         [&ctx](const GamePacket& Msg) { ServerTime(ctx, Msg); });
    app.trap.Connect(
        &app.matchDownload, &MatchConfigDownload::Finished, &app.matchDownload,
        [&ctx](bool stored) { MatchConfigDownloaded(ctx, stored); }, "configuration read");
}

void WireTournamentStartup(ClientAssembly& app, StartupSteps& steps) {
    steps.initMatchData = [&state = app.state] { initMatchData(state); };
}

} // namespace corvana
