#pragma once

#include <QtGlobal>
#include <vector>

namespace corvana {

struct ClientState;
struct RoomChip;

// The room number carried in a player's room value: the value divided by 65536, a half going to
// the even neighbour, modulo 256. A value that is negative or not finite is room 0.
quint8 RoomNumberOf(double roomValue);

// The stake limit of a room in the room table (element 0 is never a row): 99 for room 0 or an
// empty table unless a row matches, else the first row whose key reads as the room number, else
// the first row keyed exactly "other" (also when the matching row's limit is below 1), else 0. A
// key without leading digits reads as 0, so for room 0 the first such row wins.
qint32 RoomStakeLimit(quint8 room, const std::vector<RoomChip>& rows);

// RoomChipMax for the own player's room.
void GetRoomChipMax(ClientState& state);

} // namespace corvana
