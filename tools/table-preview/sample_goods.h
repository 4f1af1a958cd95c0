#pragma once

namespace corvana {

struct GoodsState;

// Three goods of the stand-in site with their pictures, and ten stacks of them, one of them
// too large for a single cell.
void FillSampleGoods(GoodsState& goods);

} // namespace corvana
