#pragma once

#include "protocol/goods_messages.h"
#include "state/goods_state.h"

#include <QtGlobal>

namespace corvana {

// The most pieces one cell of the goods window holds.
inline constexpr qint32 kGoodsStackSize = 999999;
// The most stacks kept: a page number of the goods window (eight cells a page) stays within
// 16 bits, and no count the server sends can grow the list without end.
inline constexpr size_t kMaxGoodsStacks = 32767 * 8;

// The goods list replaces what the player owns; each entry finds its catalogue index. The list
// makes room for every entry first, so a count that faults leaves the entries before it and
// empty ones after.
void ApplyGoodsList(GoodsState& goods, const GoodsListMessage& message);

// A goods update: the first entry with the id gets the new count, a count of 0 removes it; an id
// not owned yet is added when its count is above 0.
void ApplyGoodsUpdate(GoodsState& goods, qint32 id, qint32 count);

// Rebuilds the goods window's stacks: each owned goods the catalogue knows, with a count above
// 0, cut into stacks of at most kGoodsStackSize pieces, the remainder last.
void splitGoodsInfo(GoodsState& goods);

} // namespace corvana
