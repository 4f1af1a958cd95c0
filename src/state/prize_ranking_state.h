#pragma once

#include "protocol/prize_ranking_message.h"

#include <array>

namespace corvana {

inline constexpr int kPrizeSortRows = 9;
inline constexpr int kBigPrizeSlots = 3;

// The prize ranking: the nine newest wins and up to three big prizes of different categories
// that stay shown after newer small wins have pushed them out of the nine. Slot 0 of both lists
// is never used.
struct PrizeRankingState {
    std::array<PrizeSort, kPrizeSortRows + 1> prizesorts; // newest first, empty slots last
    std::array<PrizeSort, kBigPrizeSlots + 1> BigPrizes;
    int BigPrizeCount = 0;
    bool prizeNeedUpdate = false;  // the server marked the ranking as changed
    bool PrizeFirstRequest = true; // no request sent since the table was laid out
};

} // namespace corvana
