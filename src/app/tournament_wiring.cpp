#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "startup/form_load.h"
#include "tournament/match_announce_handlers.h"
#include "tournament/match_list_handlers.h"
#include "tournament/match_reset.h"

namespace corvana {

void WireTournament(ClientAssembly& app) {
    MatchContext& ctx = app.match;
    ctx.steps.addSysMsg = SysMsgStep(app);
    app.dispatcher.Route(MessageHandler::MatchConfig,
                         [&ctx](const GamePacket& Msg) { MatchConfig(ctx, Msg); });
    app.dispatcher.Route(MessageHandler::ServerTime,
                         [&ctx](const GamePacket& Msg) { ServerTime(ctx, Msg); });
    const auto route = [&app, &ctx](MessageHandler kind,
                                    void (*handler)(MatchContext&, const GamePacket&)) {
        app.dispatcher.Route(kind, [&ctx, handler](const GamePacket& Msg) { handler(ctx, Msg); });
    };
    route(MessageHandler::MatchRankPage, MatchRankPage);
    route(MessageHandler::MatchList, MatchList);
    route(MessageHandler::MatchNextRun, MatchNextRun);
    route(MessageHandler::MatchSignUpCount, MatchSignUpCount);
    route(MessageHandler::MatchPool, MatchPool);
    route(MessageHandler::MatchChampion, MatchChampion);
    route(MessageHandler::MatchRemind, MatchRemind);
    app.trap.Connect(
        &app.matchDownload, &MatchConfigDownload::Finished, &app.matchDownload,
        [&ctx](bool stored) { MatchConfigDownloaded(ctx, stored); }, "configuration read");
}

void WireTournamentStartup(ClientAssembly& app, StartupSteps& steps) {
    steps.initMatchData = [&state = app.state] { initMatchData(state); };
}

} // namespace corvana
