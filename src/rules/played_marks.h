#pragma once

#include "rules/pai_type.h"

#include <cstdint>
#include <span>

namespace corvana {

// The bomb log: entry e in slots 2e (the combination type) and 2e + 1 (the display seat), the
// last slot the number of entries.
inline constexpr int kBombLogSlots = 62;
inline constexpr int kBombLogEntries = 30;

// Whether a type counts as a big combination (logged and doubling the multiplier).
constexpr bool IsBigCombination(PaiType type) {
    return type > pai::kFiveOfAKind;
}

// Logs a big combination in the first free entry; a full log (or one shorter than its slots)
// takes nothing more.
void LogBigCombination(std::span<std::int16_t> BombLog, PaiType type, int seat);

// The hand multiplier after a play of that type: big combinations double it, the same-suit
// 5-10-K and the eight alike double it twice.
double NextHandMultiplier(double multiplier, PaiType type);

// The face-down picture of an opponent's remaining hand for display seat 1 to 3 and a card
// count; 0 (nothing) outside 1 to 27 cards or for another seat.
int FaceDownHandPicture(int seat, int cardCount);

// The bomb bubble of display seat 1 to 3 for a play of that type, or 0 when none is shown.
int BombBubblePicture(int seat, PaiType type);

} // namespace corvana
