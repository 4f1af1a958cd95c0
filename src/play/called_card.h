#pragma once

#include "rules/seats.h"
#include "state/hand_table_state.h"

#include <array>
#include <optional>

namespace corvana {

// The card a "叫" names: the one raised card of the own hand, which must not be a joker.
// No raised card, several, or a raised joker give nothing, so the caller can ask again
// without having changed anything.
std::optional<CardCode> CalledCardOf(const SeatRecord& own, const RaisedCards& raised);

} // namespace corvana
