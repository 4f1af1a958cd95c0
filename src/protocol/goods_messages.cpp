/*
 * Decodes the goods list and goods update messages into ids and checked counts, and builds the
 * buy-goods and prize-pool request packets. Every count goes through ReadCount, so a count with
 * its top bit set becomes a refusal that is raised only when the handler calls Get().
 */
#include "goods_messages.h"

#include "protocol/message_catalogue.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr int kKindByte = 16;
constexpr int kGoodsIdByte = 17;
constexpr int kCountByte = 21;

constexpr int kListCountByte = 16;
constexpr int kFirstEntryByte = 17;
constexpr int kEntrySize = 6; // 16-bit id, 32-bit count
constexpr int kEntryCountOffset = 2;
// These two asserts pin kMaxGoodsListEntries to exactly the number of entries that fit. 42 entries
// end by byte 17 + 252 = 269, within 272, while 43 would need 275.
static_assert(kFirstEntryByte + kMaxGoodsListEntries * kEntrySize <= kPacketSize);
static_assert(kFirstEntryByte + (kMaxGoodsListEntries + 1) * kEntrySize > kPacketSize);

constexpr int kUpdateIdByte = 16;
constexpr int kUpdateCountByte = 18;

CheckedValue<qint32> ReadCount(const GamePacket& Msg, int at) {
    return ReadNonNegativeI32Le(Msg, at, "goods count above 2147483647");
}

} // namespace

GoodsListMessage DecodeGoodsListMessage(const GamePacket& Msg) {
    // The count byte can be up to 255. Clamping it to 42 keeps every entry read inside the packet.
    const int n = std::min<int>(ReadU8(Msg, kListCountByte), kMaxGoodsListEntries);
    GoodsListMessage message;
    message.Entries.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // Entry k, counting from 0, starts at 17 + 6k. For example, entry 41 has its id at
        // 263..264 and its count at 265..268.
        const int at = kFirstEntryByte + kEntrySize * k;
        message.Entries.push_back(
            {.Id = ReadU16Le(Msg, at), .Count = ReadCount(Msg, at + kEntryCountOffset)});
    }
    return message;
}

GoodsUpdateMessage DecodeGoodsUpdateMessage(const GamePacket& Msg) {
    return {
        .Goods = {.Id = ReadU16Le(Msg, kUpdateIdByte), .Count = ReadCount(Msg, kUpdateCountByte)}};
}

GamePacket BuildBuyGoodsPacket(quint8 kind, qint32 goodsId, qint32 count) {
    GamePacket packet{};
    // The type is set directly, and the seat mask byte 6 stays 0 here.
    packet[kTypeByte] = MSG_BUY_GOODS;
    WriteU8(packet, kKindByte, kind);
    WriteI32Le(packet, kGoodsIdByte, goodsId);
    WriteI32Le(packet, kCountByte, count);
    return packet;
}

GamePacket BuildPrizePoolRequestPacket() {
    GamePacket packet{};
    packet[kTypeByte] = MSG_PRIZE_POOL_REQUEST;
    return packet;
}

} // namespace corvana
