#include "shop/goods_requests.h"

#include "protocol/goods_messages.h"
#include "protocol/send_msg.h"

#include <algorithm>

namespace corvana {

void Send93(NetState& net, BuyKind kind, qint32 goodsId, qint32 count) {
    SendMatchCmd(net, BuildBuyGoodsPacket(static_cast<quint8>(kind), goodsId, count));
}

qint32 GetMyGoodsNum(const std::vector<OwnedGoods>& owned, qint32 id) {
    const auto entry =
        std::find_if(owned.begin(), owned.end(), [id](const OwnedGoods& g) { return g.Id == id; });
    return entry == owned.end() ? 0 : entry->Count;
}

} // namespace corvana
