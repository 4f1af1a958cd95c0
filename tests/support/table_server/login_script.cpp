#include "login_script.h"

#include "net/protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {

TableScript LoginScript() {
    constexpr int kAccepted = 1;
    return {
        ExpectStep{{{kTypeByte, MSG_LOGIN}}},
        SendStep{ServerPacket(MSG_LOGIN_REPLY)
                     .Set("result", kAccepted)
                     .Set("turnSeconds", 15)
                     .Set("seat", 1)
                     .Set("seq0", 0x01)
                     .Set("seq1", 0x01)},
    };
}

} // namespace corvana::test
