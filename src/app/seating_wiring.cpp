/*
 * Routes the seating messages to their handlers. Login reply, player left, ready mark and start
 * countdown get only the table context, while player info, notice and table status also get the
 * seating steps. FillSteps points those steps at the records windows and the leave. A reset at
 * leave and at login takes down any shuffle display.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "play/shuffle_display.h"
#include "seating/login_reply.h"
#include "seating/player_info.h"
#include "seating/seating_steps.h"
#include "seating/table_notices.h"
#include "seating/table_status.h"

namespace corvana {
namespace {

// The records windows and the leave stand above the seating handlers; these steps reach them.
void FillSteps(ClientAssembly& app) {
    RecordsWindows& records = app.records;
    SeatingSteps& steps = app.seating;
    // The seat's index, name and head picture go to the records windows unchanged.
    steps.showSeatInRecords = [&records](int seat, const QString& name, const QPixmap& head) {
        records.ShowSeat(seat, name, head);
    };
    steps.showRecords = [&records] { records.ShowHero(); };
    steps.showScoreSheet = [&records] { records.ShowScore(); };
    // Hands back whatever SendLeave returns.
    steps.sendLeave = [&leave = app.leave] { return leave.SendLeave(); };
}

} // namespace

void WireSeating(ClientAssembly& app) {
    RouteToTable(app, MessageHandler::LoginReply, LoginReply);
    RouteToTable(app, MessageHandler::PlayerLeft, PlayerLeft);
    RouteToTable(app, MessageHandler::ReadyMark, ReadyMark);
    RouteToTable(app, MessageHandler::StartCountdown, StartCountdown);
    FillSteps(app);
    const SeatingSteps& steps = app.seating;
    app.dispatcher.Route(
        MessageHandler::PlayerInfo,
        [&ctx = app.table, &steps](const GamePacket& Msg) { PlayerInfo(ctx, steps, Msg); });
    app.dispatcher.Route(MessageHandler::Notice, [&ctx = app.table, &steps](const GamePacket& Msg) {
        Notice(ctx, steps, Msg);
    });
    // A shuffle announced at one table is not shown at the next, whichever route left it.
    app.resets.Add("shuffle display", ResetWhen::LeaveAndLogin,
                   [&form = app.form, &state = app.state] {
                       // The display is taken down and the deferred flag is cleared, so a deferred
                       // shuffle cannot show later at another table.
                       TakeShuffleDown(form, state);
                       state.shuffle.ShuffleDeferred = false;
                   });
    // Only the table status handler is given the connection as well.
    app.dispatcher.Route(MessageHandler::TableStatus,
                         [&ctx = app.table, &steps, &connection = app.connection](
                             const GamePacket& Msg) { TableStatus(ctx, steps, connection, Msg); });
}

} // namespace corvana
