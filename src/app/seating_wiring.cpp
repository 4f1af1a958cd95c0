#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "seating/login_reply.h"
#include "seating/player_info.h"
#include "seating/table_notices.h"
#include "seating/table_status.h"

namespace corvana {

void WireSeating(ClientAssembly& app) {
    RouteToTable(app, MessageHandler::LoginReply, LoginReply);
    RouteToTable(app, MessageHandler::PlayerInfo, PlayerInfo);
    RouteToTable(app, MessageHandler::PlayerLeft, PlayerLeft);
    RouteToTable(app, MessageHandler::Notice, Notice);
    RouteToTable(app, MessageHandler::ReadyMark, ReadyMark);
    RouteToTable(app, MessageHandler::StartCountdown, StartCountdown);
    app.dispatcher.Route(MessageHandler::TableStatus,
                         [&ctx = app.table, &connection = app.connection](const GamePacket& Msg) {
                             TableStatus(ctx, connection, Msg);
                         });
    // Cancelling the notice keeps the player at the table until the next start click.
    app.trap.Connect(&app.otherExit, &frmOtherExit::Cancelled, &app.otherExit, [&app] {
        app.state.seating.LeaveOnStart = true;
        app.otherExit.close();
    });
}

} // namespace corvana
