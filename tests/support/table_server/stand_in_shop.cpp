#include "support/table_server/stand_in_shop.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <algorithm>
#include <limits>

namespace corvana::test {
namespace {

constexpr qint32 kCigarettes = 3;
constexpr quint8 kBuyNow = 2;
constexpr quint8 kSetStake = 3;
constexpr int kKindByte = 16;
constexpr int kGoodsIdByte = 17;
constexpr int kCountByte = 21;
// The payload runs from the kind byte 16, through the goods id at bytes 17 to 20, to the count at
// bytes 21 to 24.
constexpr int kLastPayloadByte = kCountByte + 3;

// The bytes of a field the server writes into its own messages.
int FieldAt(quint8 type, const char* name) {
    // FindField's result is used without a check, so name must be a field of type.
    return FindField(type, name)->at;
}

qint64 Clamped(quint64 value) {
    // Values past the qint64 range are held at its largest value instead of turning negative.
    return static_cast<qint64>(
        std::min<quint64>(value, static_cast<quint64>(std::numeric_limits<qint64>::max())));
}

// The coins after a change of amount, never below 0 and never past the largest count.
qint64 Changed(qint64 coins, quint64 amount, bool subtract) {
    const qint64 change = Clamped(amount);
    if (subtract)
        return coins > change ? coins - change : 0;
    // Adding stops at the largest qint64 instead of overflowing.
    return coins > std::numeric_limits<qint64>::max() - change ? std::numeric_limits<qint64>::max()
                                                               : coins + change;
}

} // namespace

StandInShop::StandInShop(quint8 clientMask, qint64 price, qint64 roomBase)
    : clientMask_(clientMask), price_(price), roomBase_(roomBase) {}

void StandInShop::Told(const GamePacket& packet) {
    switch (MessageType(packet)) {
    case MSG_PLAYER_INFO:
        // Player info replaces the coin count, but only for the client's own seat.
        if (packet[static_cast<size_t>(FieldAt(MSG_PLAYER_INFO, "seatMask"))] == clientMask_)
            coins_ = Clamped(ReadU64Le(packet, FieldAt(MSG_PLAYER_INFO, "coins")));
        break;
    case MSG_MY_COINS:
        coins_ = Changed(coins_, ReadU64Le(packet, FieldAt(MSG_MY_COINS, "amount")),
                         packet[static_cast<size_t>(FieldAt(MSG_MY_COINS, "sign"))] != 0);
        break;
    case MSG_SETTLE:
        if (packet[kSeatMaskByte] == clientMask_)
            coins_ = Changed(coins_, ReadU64Le(packet, FieldAt(MSG_SETTLE, "final")),
                             packet[static_cast<size_t>(FieldAt(MSG_SETTLE, "finalWon"))] != 1);
        break;
    default:
        break;
    }
}

ShopAnswer StandInShop::OnBuyGoods(const GamePacket& packet, StandInGoods& goods) {
    // A non-empty fault text refuses the message with that text and sends no packets.
    if (const QString fault = Fault(packet); !fault.isEmpty())
        return {.refused = fault};
    const qint32 count = ReadI32Le(packet, kCountByte);
    // Fault allows only the two kinds, so anything other than buy-now here is set-stake.
    return packet[kKindByte] == kBuyNow ? Buy(count, goods) : DeclareStake(count, goods);
}

QString StandInShop::Fault(const GamePacket& packet) const {
    // Every byte before kSeqNumByte must be zero, apart from the type byte and the payload bytes
    // 16 to 24.
    for (int at = 0; at < kSeqNumByte; ++at) {
        const bool payload = at == kTypeByte || (at >= kKindByte && at <= kLastPayloadByte);
        if (!payload && packet[static_cast<size_t>(at)] != 0)
            return QStringLiteral("a purchase message with byte %1 set").arg(at);
    }
    const quint8 kind = packet[kKindByte];
    if (kind != kBuyNow && kind != kSetStake)
        return QStringLiteral("a purchase message of kind %1").arg(kind);
    const qint32 id = ReadI32Le(packet, kGoodsIdByte);
    if (id != kCigarettes)
        return QStringLiteral("a purchase message for goods %1").arg(id);
    const qint32 count = ReadI32Le(packet, kCountByte);
    if (count < 1)
        return QStringLiteral("a purchase message for %1 pieces").arg(count);
    return {};
}

ShopAnswer StandInShop::Buy(qint32 count, StandInGoods& goods) {
    // At price 100, three cigarettes cost 300; with 1000 coins and a room base of 200, 800 are
    // free. A negative free amount is shown as 0 in the refusal.
    const qint64 cost = price_ * count;
    const qint64 available = coins_ - roomBase_;
    if (cost > available)
        return {.refused = QStringLiteral("%1 cigarettes cost %2, %3 coins are free")
                               .arg(count)
                               .arg(cost)
                               .arg(std::max<qint64>(available, 0))};
    const qint32 owned = goods.Count(kCigarettes);
    // Refused when the new count would pass the qint32 range.
    if (owned > std::numeric_limits<qint32>::max() - count)
        return {.refused = QStringLiteral("%1 more cigarettes than the count holds").arg(count)};
    const GamePacket coinsTold = ServerPacket(MSG_MY_COINS)
                                     .Set("sign", 1)
                                     .Set("amount", cost)
                                     .Set("text", QString::fromUtf8(kCoinsLine));
    // The goods update goes before the coins message; coins_ is not lowered here, only when this
    // sign-1 MSG_MY_COINS packet later passes through Told.
    return {.packets = {goods.SetCount(kCigarettes, owned + count), coinsTold},
            .accepted = QStringLiteral("buy %1 cigarettes").arg(count)};
}

ShopAnswer StandInShop::DeclareStake(qint32 stake, const StandInGoods& goods) {
    const qint32 owned = goods.Count(kCigarettes);
    // A stake of 0 never gets here because Fault refuses counts below 1; declaring replaces the
    // stake and spends no cigarettes.
    if (stake > owned)
        return {.refused =
                    QStringLiteral("a stake of %1 with %2 cigarettes").arg(stake).arg(owned)};
    stake_ = stake;
    return {.accepted = QStringLiteral("stake %1").arg(stake)};
}

} // namespace corvana::test
