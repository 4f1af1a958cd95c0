#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QtGlobal>
#include <vector>

namespace corvana {

// One kind of goods the server says the player owns. A count is never negative: one whose top
// byte is 0x80 or more is a fault of the message where the handler takes it.
struct GoodsCount {
    qint32 Id = 0; // sent as 16 bits
    CheckedValue<qint32> Count;
};

// MSG_GOODS_LIST: everything the player owns. Byte 16 is the number of entries; entry K (from
// 1) lies at byte 17 + 6(K - 1), the id 16-bit and the count 32-bit, both little-endian. A
// number whose entries would run past the packet is cut to the entries that fit.
struct GoodsListMessage {
    std::vector<GoodsCount> Entries;
};

// MSG_GOODS_UPDATE: one goods' new count, the id 16-bit at byte 16, the count 32-bit at byte
// 18, both little-endian.
struct GoodsUpdateMessage {
    GoodsCount Goods;
};

// The most entries a goods list can hold inside one packet.
inline constexpr int kMaxGoodsListEntries = 42;

GoodsListMessage DecodeGoodsListMessage(const GamePacket& Msg);
GoodsUpdateMessage DecodeGoodsUpdateMessage(const GamePacket& Msg);

// MSG_BUY_GOODS: the kind of order, the goods id and the count, little-endian from byte 16.
GamePacket BuildBuyGoodsPacket(quint8 kind, qint32 goodsId, qint32 count);

// MSG_PRIZE_POOL_REQUEST: the type alone, every other byte 0.
GamePacket BuildPrizePoolRequestPacket();

} // namespace corvana
