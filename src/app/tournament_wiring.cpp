/*
 * Hooks the tournament into the client. It routes each match message from the server to its
 * handler and fills the chat, marquee, list-page, per-second and startup steps. It also connects
 * the end of the match configuration download and registers a reset that clears the match state
 * and controls on leaving and on login. RouteMatch binds the shared match context to the plain
 * handler functions, so each route passes on only the packet.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "tournament/forms/init_match_ui.h"
#include "tournament/forms/match_detail_card.h"
#include "tournament/forms/match_list_page.h"
#include "tournament/forms/match_room.h"
#include "tournament/forms/second_tick_view.h"
#include "tournament/match_announce_handlers.h"
#include "tournament/match_list_handlers.h"
#include "tournament/match_lookups.h"
#include "tournament/match_my_list_handler.h"
#include "tournament/match_rank_handlers.h"
#include "tournament/match_reset.h"
#include "tournament/match_sign_results.h"
#include "tournament/match_state_handler.h"

namespace corvana {
namespace {

// The handler pointer is copied into the route and the match context is held by reference, so a
// later call reaches the assembly's current match context.
void RouteMatch(ClientAssembly& app, MessageHandler kind,
                void (*handler)(MatchContext&, const GamePacket&)) {
    app.dispatcher.Route(kind,
                         [&ctx = app.match, handler](const GamePacket& Msg) { handler(ctx, Msg); });
}

} // namespace

void WireTournament(ClientAssembly& app) {
    MatchContext& ctx = app.match;
    // The match chat's system lines use the same step the rest of the client uses.
    ctx.chat.addSysMsg = SysMsgStep(app);
    // The notices' marquee lines in their colours when they name one, else in the marquee's own.
    app.noticeSteps.marquee = [&panels = app.matchPanels,
                               &table = app.state.table](const QString& line, quint32 colour) {
        // The colour goes through unchanged, so deciding between the notice's colour and the
        // marquee's own is left to AddMarqueeLine.
        AddMarqueeLine(panels, table, line, colour);
    };
    app.dispatcher.Route(MessageHandler::MatchConfig,
                         [&ctx](const GamePacket& Msg) { MatchConfig(ctx, Msg); });
    app.dispatcher.Route(MessageHandler::ServerTime,
                         [&ctx](const GamePacket& Msg) { ServerTime(ctx, Msg); });
    RouteMatch(app, MessageHandler::MatchSignUpResult, MatchSignUpResult);
    RouteMatch(app, MessageHandler::MatchSignOutResult, MatchSignOutResult);
    RouteMatch(app, MessageHandler::MatchMyList, MatchMyList);
    RouteMatch(app, MessageHandler::MatchState, MatchState);
    RouteMatch(app, MessageHandler::MatchMyRank, MatchMyRank);
    RouteMatch(app, MessageHandler::MatchFinalRank, MatchFinalRank);
    RouteMatch(app, MessageHandler::MatchRankPage, MatchRankPage);
    RouteMatch(app, MessageHandler::MatchList, MatchList);
    RouteMatch(app, MessageHandler::MatchNextRun, MatchNextRun);
    RouteMatch(app, MessageHandler::MatchSignUpCount, MatchSignUpCount);
    RouteMatch(app, MessageHandler::MatchPool, MatchPool);
    RouteMatch(app, MessageHandler::MatchChampion, MatchChampion);
    RouteMatch(app, MessageHandler::MatchRemind, MatchRemind);
    // The download's result flag reaches MatchConfigDownloaded, which decides what a read that was
    // not stored means.
    app.trap.Connect(
        &app.matchDownload, &MatchConfigDownload::Finished, &app.matchDownload,
        [&ctx](bool stored) { MatchConfigDownloaded(ctx, stored); }, "configuration read");
    // The runs, the server's clock and the controls that show them belong to one table: without
    // them the second tick sends nothing, and the next server sends its own after the login.
    app.resets.Add("tournament", ResetWhen::LeaveAndLogin, [&app] {
        // The data is reset before the controls are cleared, and the time label's caption is
        // emptied before it is hidden. This way, when the label is shown again it starts from an
        // empty caption.
        initMatchData(app.state);
        ClearMatchControls(app.matchPanels, app.state.table);
        app.form.lbl_matchtime.setCaption(QString());
        app.form.lbl_matchtime.hide();
    });
}

void WireMatchListPage(ClientAssembly& app) {
    MatchPanels& panels = app.matchPanels;
    TournamentState& t = app.state.tournament;
    MatchListPageHooks& controls = app.matchControls.listPage;
    controls.InitCurMatchShow = [&panels, &t](int page) {
        // Clamping to 0..32767 keeps the cast to qint16 from wrapping. For example, 40000 becomes
        // 32767 and -5 becomes 0.
        qint16 shown = static_cast<qint16>(qBound(0, page, 32767));
        InitCurMatchShow(panels, t, shown);
    };
    controls.ShowMatchDetail = [&panels, &t](int row) {
        // The row is clamped the same way as the page before it is narrowed.
        ShowMatchDetail(panels, t, static_cast<qint16>(qBound(0, row, 32767)));
    };
}

void WireMatchTick(ClientAssembly& app) {
    app.pump.Steps().refreshLeftTime = [&panels = app.matchPanels, &state = app.state,
                                        &clock = app.clock] {
        // The pump calls this on its tick with the shared clock, so the remaining time shown
        // follows that clock.
        refreshLeftTime(panels, state, clock);
    };
}

void WireMatchRoom(ClientAssembly& app) {
    app.dispatcher.Route(MessageHandler::MatchTable,
                         [&form = app.form, &state = app.state](const GamePacket& Msg) {
                             // The match table packet goes to the form and the state directly, not
                             // through the match context.
                             MsgDecode_47(form, state, Msg);
                         });
}

void WireTournamentStartup(ClientAssembly& app) {
    StartupSteps& steps = app.startup;
    steps.initMatchData = [&state = app.state] { initMatchData(state); };
    steps.chooseMatchLayout = [&form = app.form, &match = app.state.match,
                               &t = app.state.tournament] {
        // The type is looked up from the current match id and stored first, so the layout is
        // chosen with the new value rather than a stale one.
        match.G_MatchType = GetMatchType(t, match.G_MatchID);
        ShowMainFormByMatchType(form, match.G_MatchType);
    };
}

} // namespace corvana
