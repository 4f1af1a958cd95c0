#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct TableContext;
class GameConnection;

// The server's table status between hands: seat change with the shuffle display, in-hand
// purchase closed, next hand ready (with its id), and the coin shortage that removes players,
// the own seat included (then the connection is closed and the notice window takes over).
void TableStatus(TableContext& ctx, GameConnection& connection, const GamePacket& Msg);

} // namespace corvana
