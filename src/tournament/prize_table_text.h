#pragma once

#include "state/goods_state.h"
#include "state/tournament_state.h"

namespace corvana {

// The prize table of a definition from its prize text (`pz`): groups "rank;item;item..."
// joined by "|", items "type:amount" with type g for coins, 1 for a jade share of the pool, or
// a goods id of the catalogue. Each group gives the rank label 第rank名 and its items' texts
// joined by "+" (N金币, 翡翠奖励×r, N + unit + name); the last jade share is kept beside them.
// Reading stops at the first malformed group, leaving it and the later ones empty.
PrizeTable PrizeTableFromPz(const QString& pz, const GoodsState& goods);

} // namespace corvana
