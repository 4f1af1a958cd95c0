/*
 * Maps server seat masks to display seats and tells whether a picture control belongs to the own
 * hand, both by reading the own record seats[0].
 */
#include "seats.h"

#include "rules/bit_index.h"

#include <algorithm>

namespace corvana {

int DisplaySeat(const Seats& seats, int mask) {
    // Adding 4 before the & 3 keeps the difference non-negative: with positions 2 for the own mask
    // and 0 for the other, (0 - 2 + 4) & 3 = 2, the top seat.
    return (BitToIndex(mask & 15) - BitToIndex(seats[0].SeatMask) + 4) & 3;
}

bool IsInHand(const Seats& seats, int index) {
    const SeatRecord& own = seats[0];
    const int used = std::clamp<int>(own.CardCount, 0, kHandSize);
    return std::any_of(own.Cards.begin(), own.Cards.begin() + used,
                       [index](const CardSlot& slot) { return slot.Ind == index; });
}

} // namespace corvana
