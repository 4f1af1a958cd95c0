#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct TableContext;

// The server's answer to the login: accepted, the client is seated in the session (ticker,
// turn length, advert address); refused, the lobby comes back and the program ends.
void LoginReply(TableContext& ctx, const GamePacket& Msg);

} // namespace corvana
