/*
 * Builds and queues the goods requests, and answers two lookups over goods state: how many of a
 * goods the player owns, and its price on this site.
 */
#include "shop/goods_requests.h"

#include "protocol/goods_messages.h"
#include "protocol/send_msg.h"
#include "state/client_state.h"
#include "state/goods_lookup.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr qint16 kLastJackpotMatchType = 1;

} // namespace

void Send93(NetState& net, BuyKind kind, qint32 goodsId, qint32 count) {
    // Only a direct buy is checked; a stake request of 0 or fewer pieces is still sent.
    if (kind == BuyKind::BuyNow && count <= 0)
        return;
    SendMatchCmd(net, BuildBuyGoodsPacket(static_cast<quint8>(kind), goodsId, count));
}

void Send95(ClientState& state) {
    // Example: match type 0 or 1 asks for the jackpot, while 2 and above send nothing.
    if (state.match.G_MatchType <= kLastJackpotMatchType)
        SendMatchCmd(state.net, BuildPrizePoolRequestPacket());
}

qint32 GetMyGoodsNum(const std::vector<OwnedGoods>& owned, qint32 id) {
    const auto entry =
        std::find_if(owned.begin(), owned.end(), [id](const OwnedGoods& g) { return g.Id == id; });
    return entry == owned.end() ? 0 : entry->Count;
}

qint32 GetGoodsPrice(const GoodsState& goods, qint32 id) {
    const qint16 index = GoodsIndexOf(goods, id);
    // An index of 0 is read as not found and gives price 0 without reading slot 0.
    return index == 0 ? 0 : goods.GoodsInfo[static_cast<size_t>(index)].PPrice;
}

} // namespace corvana
