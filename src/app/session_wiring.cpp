/*
 * Connects the lobby link's messages to the lobby requests' window procedure and fills two pump
 * steps: the local leave and the loading of the reconnection controller. It also routes the
 * reconnect reply to the reconnection object.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireSession(ClientAssembly& app) {
    app.trap.Connect(
        &app.lobby, &LobbyLink::LobbyMessage, &app.lobbyRequests,
        [&requests = app.lobbyRequests](quint32 msg) { requests.LobbyWndProc(msg); },
        "lobby message");

    PumpSteps& steps = app.pump.Steps();
    // The watchdog's local leave.
    steps.leaveTableLocally = [&leave = app.leave] { leave.ResetSession(); };
    Reconnection& reconnection = app.reconnection;
    // The reconnection object shows its notice text through the other-exit object.
    reconnection.showNotice = [&otherExit = app.otherExit](const QString& text) {
        otherExit.ShowNotice(text);
    };
    steps.loadReconnection = [&reconnection] { reconnection.LoadController(); };
    app.dispatcher.Route(MessageHandler::ReconnectReply, [&reconnection](const GamePacket& Msg) {
        reconnection.OnReconnectReply(Msg);
    });
}

} // namespace corvana
