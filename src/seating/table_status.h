#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct TableContext;
struct SeatingSteps;
class GameConnection;

// The server's table status between hands: seat change with the shuffle display, in-hand
// purchase closed, next hand ready (with its id), and the coin shortage that removes players,
// the own seat included (then the connection is closed, the table left and the notice window
// takes over); the coin shortage shows the score sheet.
void TableStatus(TableContext& ctx, const SeatingSteps& steps, GameConnection& connection,
                 const GamePacket& Msg);

} // namespace corvana
