/*
 * Keeps the player's owned goods in step with the server's full list and single updates, and cuts
 * them into the stacks the goods window shows. ApplyGoodsList and ApplyGoodsUpdate edit MyGoods,
 * and each new entry gets its catalogue index from GoodsIndexOf. splitGoodsInfo rebuilds
 * MyGoodsStacks from MyGoods, so it has to run after those edits for the window to show them.
 */
#include "shop/owned_goods.h"

#include "state/goods_lookup.h"

#include <algorithm>

namespace corvana {
namespace {

// The catalogue index is looked up only when an entry is made; a later update of the same id keeps
// the index it had.
OwnedGoods Owned(const GoodsState& goods, qint32 id, qint32 count) {
    return {.Id = id, .Count = count, .CatIndex = GoodsIndexOf(goods, id)};
}

} // namespace

void ApplyGoodsList(GoodsState& goods, const GoodsListMessage& message) {
    goods.MyGoods.assign(message.Entries.size(), OwnedGoods{});
    for (size_t i = 0; i < message.Entries.size(); ++i) {
        const GoodsCount& entry = message.Entries[i];
        goods.MyGoods[i] = Owned(goods, entry.Id, entry.Count.Get());
    }
}

void ApplyGoodsUpdate(GoodsState& goods, qint32 id, qint32 count) {
    const auto owned = std::find_if(goods.MyGoods.begin(), goods.MyGoods.end(),
                                    [&](const OwnedGoods& g) { return g.Id == id; });
    if (owned == goods.MyGoods.end()) {
        if (count > 0)
            goods.MyGoods.push_back(Owned(goods, id, count));
    } else if (count == 0) {
        goods.MyGoods.erase(owned);
    } else {
        owned->Count = count;
    }
}

void splitGoodsInfo(GoodsState& goods) {
    std::vector<OwnedGoods>& stacks = goods.MyGoodsStacks;
    stacks.clear();
    for (const OwnedGoods& owned : goods.MyGoods) {
        // A catalogue index of 0 or below means the catalogue does not know the id, and such goods
        // get no stack.
        if (owned.CatIndex <= 0 || owned.Count <= 0)
            continue;
        // Example: a count of 2500000 gives stacks of 999999, 999999 and 502002. The check on
        // stacks.size() can stop in the middle of one goods, and every goods after that then gets
        // no stack.
        for (qint32 left = owned.Count; left > 0 && stacks.size() < kMaxGoodsStacks;
             left -= kGoodsStackSize) {
            OwnedGoods stack = owned;
            stack.Count = std::min(left, kGoodsStackSize);
            stacks.push_back(stack);
        }
    }
}

} // namespace corvana
