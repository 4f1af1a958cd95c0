#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/stand_in_goods.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace corvana::test {

// What the server makes of one purchase message: the packets that answer it and the log line
// of an accepted order, or why it was refused (then nothing answers it).
struct ShopAnswer {
    std::vector<GamePacket> packets{};
    QString accepted{};
    QString refused{};
};

// The stand-in server's shop: the client buys cigarettes (goods 3) at the catalogue's price
// with the coins above the room's base stake, or declares how many it puts up per hand, at
// most as many as it owns. The server keeps the client's coins as its own messages told them:
// the own seat's player record, the own coin changes and the own settlement records.
class StandInShop {
public:
    StandInShop(quint8 clientMask, qint64 price, qint64 roomBase);

    // A message the server sends the client; every one passes here, the shop's own answers
    // included, which is how a purchase takes its coins.
    void Told(const GamePacket& packet);
    // The client's purchase message; a purchase changes goods.
    ShopAnswer OnBuyGoods(const GamePacket& packet, StandInGoods& goods);

    qint64 Coins() const { return coins_; }
    // The last stake the client declared, 0 before any.
    qint32 Stake() const { return stake_; }

    static constexpr const char* kCoinsLine = "购买香烟花费%d金币";

private:
    // Why the packet is not a purchase or stake message the server takes; empty when it is.
    QString Fault(const GamePacket& packet) const;
    ShopAnswer Buy(qint32 count, StandInGoods& goods);
    ShopAnswer DeclareStake(qint32 stake, const StandInGoods& goods);

    quint8 clientMask_;
    qint64 price_;
    qint64 roomBase_;
    qint64 coins_ = 0;
    qint32 stake_ = 0;
};

} // namespace corvana::test
