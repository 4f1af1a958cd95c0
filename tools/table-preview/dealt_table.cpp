#include "dealt_table.h"

#include "net/msg_decode.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"

namespace corvana {

void PlayDealAndCallingTurn(Dispatcher& dispatcher) {
    constexpr quint8 kOwnMask = 1;
    dispatcher.MsgDecode(
        test::ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", 15));
    for (const test::ScriptStep& step : test::SeatPlayersScript(kOwnMask, test::FourPlayers()))
        dispatcher.MsgDecode(std::get<test::SendStep>(step).packet);
    dispatcher.MsgDecode(test::DealPacket(test::SampleDeal(), 1));
    dispatcher.MsgDecode(test::CallResultPacket(8, 0));
    dispatcher.MsgDecode(test::CallResultPacket(4, 2));
    dispatcher.MsgDecode(test::CallTurnPacket(kOwnMask, 1));
}

} // namespace corvana
