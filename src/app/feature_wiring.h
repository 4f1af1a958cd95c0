#pragma once

#include "protocol/game_packet.h"
#include "protocol/message_catalogue.h"

namespace corvana {

class ClientAssembly;
struct TableContext;

// Routes the messages of kind to a table handler.
void RouteToTable(ClientAssembly& app, MessageHandler kind,
                  void (*handler)(TableContext&, const GamePacket&));

// Each feature's routes, hooks and event connections, one file per feature. Every connection
// from a control, a timer, the lobby or the socket goes through the assembly's fault trap.

// The table window: the pump's window steps, the side windows by name and the table's
// animations (the start countdown and the shuffle caption).
void WireTable(ClientAssembly& app);
// Seating: the login reply, players, table status and notices; the notice window's cancel.
void WireSeating(ClientAssembly& app);
// Hand play: the deal, calling and play messages, the deal timer, the calling buttons and the
// turn clocks.
void WirePlay(ClientAssembly& app);
// The cards, action buttons, hover pictures and boss keys the layout loads.
void WireLaidOutPlay(ClientAssembly& app);
// The settlement, the score sheet after a hand, the stakes file and the next-hand sequence.
void WireRecords(ClientAssembly& app);
// The toolbar buttons of the records windows, which the layout loads.
void WireLaidOutRecords(ClientAssembly& app);
// Leaving, the lobby's requests and reconnection after a lost connection.
void WireSession(ClientAssembly& app);
// The leave the player starts: the exit window, the title strip's close and minimise marks and
// its drag, with the side windows they put away or re-centre.
void WireExit(ClientAssembly& app);
// The toolbar's exit button, which the layout loads.
void WireLaidOutExit(ClientAssembly& app);
// The emoticon button and its picker, registered as the side window frmBiaoqing.
void WireEmoticons(ClientAssembly& app);
// What start-up needs before it runs: the proxy's progress on the window.
void WireStartup(ClientAssembly& app);

} // namespace corvana
