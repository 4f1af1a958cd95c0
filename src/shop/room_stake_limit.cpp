/*
 * Works out the per-game stake limit of the own player's room. RoomNumberOf takes the room number
 * out of the seat's room value, RoomStakeLimit looks that number up in the room table, and
 * GetRoomChipMax chains the two to fill RoomChipMax.
 */
#include "shop/room_stake_limit.h"

#include "platform/leading_number.h"
#include "state/client_state.h"

#include <cmath>

namespace corvana {

// Example: 327680 / 65536 = 5 gives room 5; 257 * 65536 gives 257, which modulo 256 is room 1.
quint8 RoomNumberOf(double roomValue) {
    if (!std::isfinite(roomValue) || roomValue < 0)
        return 0;
    // Exact for every value an unsigned 64-bit room value can carry.
    return static_cast<quint8>(std::fmod(std::nearbyint(roomValue / 65536.0), 256.0));
}

qint32 RoomStakeLimit(quint8 room, const std::vector<RoomChip>& rows) {
    constexpr qint32 kOpenLimit = 99;
    // A table of size 0 or 1 has no rows, because element 0 is skipped. Room 0 also starts from
    // the open limit, so a room 0 that matches no row keeps 99 and never looks for "other".
    qint32 limit = room == 0 || rows.size() < 2 ? kOpenLimit : 0;
    const auto first = [&rows](auto matches) {
        // Starts at 1 because element 0 is never a row. The loop returns the first match, so a
        // duplicate key further down is never read.
        for (size_t i = 1; i < rows.size(); ++i) {
            if (matches(rows[i]))
                return &rows[i];
        }
        return static_cast<const RoomChip*>(nullptr);
    };
    if (const RoomChip* row =
            first([room](const RoomChip& r) { return LeadingNumber(r.Room) == room; }))
        limit = row->Num;
    // A matching row with no usable limit falls back to "other" too.
    if (limit < 1) {
        if (const RoomChip* row =
                first([](const RoomChip& r) { return r.Room == QStringLiteral("other"); }))
            limit = row->Num;
    }
    return limit;
}

void GetRoomChipMax(ClientState& state) {
    // Seat detail 0 is the own player.
    state.prize.RoomChipMax =
        RoomStakeLimit(RoomNumberOf(state.seating.Detail[0].RoomValue), state.match.RoomChipTab);
}

} // namespace corvana
