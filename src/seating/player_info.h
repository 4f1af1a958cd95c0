#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct TableContext;
struct SeatingSteps;

// One player at the table, the own player included: fixes the own seat mask on first arrival,
// fills the player's display seat (name, head, coins, title, ready mark, badge) and prepares
// the table when the other three are ready or the fourth player sits down. The records
// windows' column heads take the name and head.
void PlayerInfo(TableContext& ctx, const SeatingSteps& steps, const GamePacket& Msg);

// True when the ready marks of the three other seats are all shown.
bool OthersReady(TableContext& ctx);

// Clears the table and the hand data for a new hand; the table counts as prepared.
void PrepareTable(TableContext& ctx);

// A player leaves a display seat: the table is no longer prepared, one player less is counted,
// and the seat shows no ready mark, head, name, coins or title.
void UnseatPlayer(TableContext& ctx, int seat);

// Takes the seat-shuffle display off the table.
void StopShuffleDisplay(TableContext& ctx);

} // namespace corvana
