#include "shop/goods_requests.h"

#include "protocol/message_catalogue.h"
#include "protocol/send_msg.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr int kKindByte = 16;
constexpr int kGoodsIdByte = 17;
constexpr int kCountByte = 21;

} // namespace

void Send93(NetState& net, BuyKind kind, qint32 goodsId, qint32 count) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_BUY_GOODS;
    WriteU8(packet, kKindByte, static_cast<quint8>(kind));
    WriteI32Le(packet, kGoodsIdByte, goodsId);
    WriteI32Le(packet, kCountByte, count);
    SendMatchCmd(net, packet);
}

qint32 GetMyGoodsNum(const std::vector<OwnedGoods>& owned, qint32 id) {
    const auto entry =
        std::find_if(owned.begin(), owned.end(), [id](const OwnedGoods& g) { return g.id == id; });
    return entry == owned.end() ? 0 : entry->count;
}

} // namespace corvana
