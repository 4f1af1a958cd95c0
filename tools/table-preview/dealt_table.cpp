#include "dealt_table.h"

#include "controls/sound/sound_player.h"
#include "net/game_connection.h"
#include "net/msg_decode.h"
#include "platform/lobby_link.h"
#include "platform/silent_sound_backend.h"
#include "platform/waits.h"
#include "play/hand_events.h"
#include "play/table_context.h"
#include "protocol/message_catalogue.h"
#include "seating/table_routes.h"
#include "state/client_state.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"
#include "table/frm_other_exit.h"
#include "table/main_form.h"

namespace corvana {

void PlayDealAndCallingTurn(ClientState& state, MainForm& form) {
    // Lives as long as the preview: the handlers keep working on the window afterwards.
    static LobbyLink lobby;
    static SilentSoundBackend backend;
    static SoundPlayer sound(backend);
    static frmOtherExit otherExit(&form);
    static EventLoopWaits waits;
    static TableContext ctx{state, form, otherExit, lobby, sound, waits};
    static Dispatcher dispatcher(state.net, lobby);
    static GameConnection connection(state.net, lobby);
    RouteTableMessages(dispatcher, ctx, connection);
    ConnectHandEvents(ctx);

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
