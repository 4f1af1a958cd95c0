#pragma once

#include "controls/web_pane.h"
#include "protocol/game_packet.h"
#include "protocol/message_catalogue.h"

#include <QString>
#include <functional>
#include <memory>

namespace corvana {

class ClientAssembly;
struct TableContext;

// Routes the messages of kind to a table handler.
void RouteToTable(ClientAssembly& app, MessageHandler kind,
                  void (*handler)(TableContext&, const GamePacket&));

// A line written to the system message list, for the features whose handlers write there.
std::function<void(const QString& line)> SysMsgStep(ClientAssembly& app);

// Each feature's routes, hooks and event connections, one file per feature. Every connection
// from a control, a timer, the lobby or the socket goes through the assembly's fault trap. The
// side windows join the registry where their owners make them, not here.

using WebPaneFactory = std::function<std::unique_ptr<WebPane>()>;

// The advert panes: a pane of makePane in each, their completions and errors.
void WireAdverts(ClientAssembly& app, const WebPaneFactory& makePane);
// The table window: the pump's window steps (the chat button's picture, the seats' emoticons
// cleared, the window minimised) and the table's animations (the start countdown and the
// shuffle caption).
void WireTable(ClientAssembly& app);
// Seating: the login reply, players, table status and notices; the notice window's cancel.
void WireSeating(ClientAssembly& app);
// Hand play: the deal, calling and play messages, the deal timer, the calling buttons and the
// turn clocks.
void WirePlay(ClientAssembly& app);
// The cards, action buttons, hover pictures and boss keys the layout loads.
void WireLaidOutPlay(ClientAssembly& app);
// The settlement, the records windows, the stakes file and the leave that drops a sheet still due.
void WireRecords(ClientAssembly& app);
// The chat history window: its title strip, Alt then C in its list and on the table surface,
// and the leave and login that empty it; the chat messages received; the chat button's blink
// ended with the session.
void WireChat(ClientAssembly& app);
// Leaving, the lobby's requests and reconnection after a lost connection.
void WireSession(ClientAssembly& app);
// The leave the player starts: the exit window, the title strip's close and minimise marks and
// its drag, with the side windows they put away or re-centre.
void WireExit(ClientAssembly& app);
// The leave's putting away of every side window the registry holds.
void WireSideWindows(ClientAssembly& app);
// The toolbar the layout loads: its nine buttons and their hover pictures; a click on the table
// surface and Esc on it.
void WireLaidOutToolbar(ClientAssembly& app);
// The seats' heads the layout loads: the player card on a hover, a whisper on a click; and the
// surfaces whose hover takes the card away.
void WireLaidOutAvatars(ClientAssembly& app);
// The stock phrases: their window, opened by the strip's speech button, and their sending.
void WirePhrases(ClientAssembly& app);
// The emoticon button and its picker, the picker's refusal as a system line, and the seats'
// emoticons cleared with the session.
void WireEmoticons(ClientAssembly& app);
// The chat box: Enter and Backspace in it, the rate limit's timer, the "聊天" mark that opens
// the history and the room strip's hover resets.
void WireChatInput(ClientAssembly& app);
// What start-up needs before it runs: the proxy's progress on the window.
void WireStartup(ClientAssembly& app);
// The speech bubbles: unloaded when the table window is minimised and by the boss key.
void WireBubbles(ClientAssembly& app);
// The goods messages: the owned goods, the goods button and the goods window's redraw step.
void WireGoods(ClientAssembly& app);
// The goods window: the table's goods button, the window's cells, page, exchange and close
// buttons with their hovers, its loading at start-up and its redraw after the goods messages.
void WireGoodsWindow(ClientAssembly& app);
// The server's notices: their route and the system lines they write; the features that show
// the jackpot, the own prize and the marquee fill the assembly's notice steps.
void WireNotices(ClientAssembly& app);
// The after-hand sequence: the pump's jade, score-sheet and ready steps, the sheet they show,
// the server's own-prize notice and the jade award laid out again by the leave.
void WireAfterHand(ClientAssembly& app);
// The membership badges (their click, their animation step) and panel, the prize-exchange
// window with the table's button that opens it, and the goods window's exchange page.
void WireMembership(ClientAssembly& app);
// The prize bar and the own-prize banner: their layout at start-up and again with the session,
// the jackpot roll and the own-prize roll in the pump, the score sheet at the roll's end; the
// purchase panel's payment buttons; the prize ranking's button, panel and records.
void WirePrize(ClientAssembly& app);
// The coins of the own player and of the others seated, changed by the server between the full
// records.
void WireCoins(ClientAssembly& app);
// The tournament configuration and the server clock: their messages and the download's end.
void WireTournament(ClientAssembly& app);
// The match list's page and detail card behind the panels' controls.
void WireMatchListPage(ClientAssembly& app);
// The tournament panels' controls: the buttons that open the panels, paging, rows, sign-up,
// refresh, closing, Esc and dragging, and the list's rows once the panels have built them.
void WireMatchPanelControls(ClientAssembly& app);
// The tournament front end's start-up step: its state put back to nothing before the login.
void WireTournamentStartup(ClientAssembly& app);
// The tournament's second tick in the pump.
void WireMatchTick(ClientAssembly& app);
// The match-table message.
void WireMatchRoom(ClientAssembly& app);
// The purchase panel: the prize bar's buy button that opens it, its count box, plus, minus, buy
// and close buttons with their hovers, the panel's hover reset, the table surface's and the
// leave's resets of its buttons.
void WirePurchase(ClientAssembly& app);
// The per-game stake on the prize bar: the box's rule, plus, minus and confirm with their hover
// looks, the stake information panel with its hover areas, Esc on the prize-side panels, and the
// bar's one hover reset of the buy button and the stake buttons.
void WireStake(ClientAssembly& app);

} // namespace corvana
