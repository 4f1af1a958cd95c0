#include "goods_messages.h"

#include "protocol/message_catalogue.h"

namespace corvana {
namespace {

constexpr int kKindByte = 16;
constexpr int kGoodsIdByte = 17;
constexpr int kCountByte = 21;

} // namespace

GamePacket BuildBuyGoodsPacket(quint8 kind, qint32 goodsId, qint32 count) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_BUY_GOODS;
    WriteU8(packet, kKindByte, kind);
    WriteI32Le(packet, kGoodsIdByte, goodsId);
    WriteI32Le(packet, kCountByte, count);
    return packet;
}

} // namespace corvana
