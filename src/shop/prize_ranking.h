#pragma once

#include "state/prize_ranking_state.h"

namespace corvana {

// Places one win among the nine newest. The win that its arrival pushes out of the visible
// rows, or the win itself when it is older than all nine, is offered to the big prizes: it
// replaces an older big prize of its category or fills an empty slot. A known id changes
// nothing.
void InsertPrizeSort(PrizeRankingState& ranking, const PrizeSort& r);

// Both lists empty, nothing marked changed, the next opening asks for the whole ranking.
void ClearPrizeRanking(PrizeRankingState& ranking);

} // namespace corvana
