#pragma once

#include "protocol/message_catalogue.h"
#include "rules/card_code.h"
#include "rules/pai_type.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {

// The top seat (mask 1) wins the trick with its play and the own seat (mask 4) leads next: the
// client pauses before its lead.
inline GamePacket TrickWonBeforeOwnLead() {
    constexpr quint8 kTrickWon = 10;
    return ServerPacket(MSG_PLAYED)
        .Set("seat", 1)
        .Set("token", 5)
        .Set("next", 4)
        .Set("kind", kTrickWon)
        .Set("count", 1)
        .Set("paiType", pai::kSingle)
        .Set("card", MakeCardCode(15, kSpades, 90));
}

} // namespace corvana::test
