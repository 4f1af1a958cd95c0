#pragma once

#include <QString>

namespace corvana {

struct GoodsState;

// Makes the first pending job with a usable name the current one (CurGoodsPic,
// CurGoodsPicIdx, 1-based) and resets GoodsPicState. False when there is none; then
// GoodsPicCount becomes 0, which ends the picture pump.
bool NextGoodsPic(GoodsState& goods);

// No current job, no jobs, nothing running.
void EmptyGoodsPicQueue(GoodsState& goods);

} // namespace corvana
