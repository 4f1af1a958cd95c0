/*
 * Feeds a client dispatcher scripted server packets built by the table-server test support, so the
 * preview runs the client's real message handlers. Both scenarios start by seating the same four
 * players after a login reply. The order of the packets matters, because each handler works on the
 * state the earlier ones left.
 */
#include "dealt_table.h"

#include "net/msg_decode.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"

namespace corvana {

namespace {

// The same own-seat mask is given to the seating script and to the calling turn, so the turn falls
// to the player the script seated as the own player.
constexpr quint8 kOwnMask = 1;

void SeatFourPlayers(Dispatcher& dispatcher) {
    dispatcher.MsgDecode(
        test::ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", 15));
    for (const test::ScriptStep& step : test::SeatPlayersScript(kOwnMask, test::FourPlayers()))
        dispatcher.MsgDecode(std::get<test::SendStep>(step).packet);
}

} // namespace

void PlayDealAndCallingTurn(Dispatcher& dispatcher) {
    SeatFourPlayers(dispatcher);
    dispatcher.MsgDecode(test::DealPacket(test::SampleDeal(), 1));
    dispatcher.MsgDecode(test::CallResultPacket(8, 0));
    dispatcher.MsgDecode(test::CallResultPacket(4, 2));
    dispatcher.MsgDecode(test::CallTurnPacket(kOwnMask, 1));
}

void PlayBetweenHands(Dispatcher& dispatcher) {
    using test::ServerPacket;
    SeatFourPlayers(dispatcher);
    // The player's account from the shared four-player list names who leaves, so the left message
    // matches a seated player.
    const test::SeatedPlayer& leaving = test::FourPlayers()[3];
    dispatcher.MsgDecode(ServerPacket(MSG_PLAYER_LEFT).Set("name", leaving.account));
    dispatcher.MsgDecode(ServerPacket(MSG_TABLE_STATUS).Set("kind", 2));
    dispatcher.MsgDecode(ServerPacket(MSG_TABLE_STATUS).Set("kind", 0).Set("now", 1));
    dispatcher.MsgDecode(ServerPacket(MSG_START_COUNTDOWN).Set("start", 2));
}

} // namespace corvana
