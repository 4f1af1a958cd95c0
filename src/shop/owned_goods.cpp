#include "shop/owned_goods.h"

#include "state/goods_lookup.h"

#include <algorithm>

namespace corvana {
namespace {

OwnedGoods Owned(const GoodsState& goods, const GoodsCount& count) {
    return {.Id = count.Id, .Count = count.Count, .CatIndex = GoodsIndexOf(goods, count.Id)};
}

} // namespace

void ApplyGoodsList(GoodsState& goods, const GoodsListMessage& message) {
    goods.MyGoods.clear();
    for (const GoodsCount& entry : message.Entries)
        goods.MyGoods.push_back(Owned(goods, entry));
}

void ApplyGoodsUpdate(GoodsState& goods, const GoodsUpdateMessage& message) {
    const GoodsCount& update = message.Goods;
    const auto owned = std::find_if(goods.MyGoods.begin(), goods.MyGoods.end(),
                                    [&](const OwnedGoods& g) { return g.Id == update.Id; });
    if (owned == goods.MyGoods.end()) {
        if (update.Count > 0)
            goods.MyGoods.push_back(Owned(goods, update));
    } else if (update.Count == 0) {
        goods.MyGoods.erase(owned);
    } else {
        owned->Count = update.Count;
    }
}

void splitGoodsInfo(GoodsState& goods) {
    std::vector<OwnedGoods>& stacks = goods.MyGoodsStacks;
    stacks.clear();
    for (const OwnedGoods& owned : goods.MyGoods) {
        if (owned.CatIndex <= 0 || owned.Count <= 0)
            continue;
        for (qint32 left = owned.Count; left > 0 && stacks.size() < kMaxGoodsStacks;
             left -= kGoodsStackSize) {
            OwnedGoods stack = owned;
            stack.Count = std::min(left, kGoodsStackSize);
            stacks.push_back(stack);
        }
    }
}

} // namespace corvana
