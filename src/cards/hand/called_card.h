#pragma once

#include "cards/rules/seats.h"

#include <array>
#include <optional>

namespace corvana {

// Raised flags of the own card pictures, indexed by picture control (a hand entry's Ind).
using RaisedCards = std::array<bool, kHandSize>;

// The card a "叫" names: the one raised card of the own hand, which must not be a joker.
// No raised card, several, or a raised joker give nothing, so the caller can ask again
// without having changed anything.
std::optional<CardCode> CalledCardOf(const SeatRecord& own, const RaisedCards& raised);

} // namespace corvana
