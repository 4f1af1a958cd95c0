#pragma once

#include "protocol/net_state.h"
#include "state/game_state.h"
#include "state/goods_state.h"

#include <QtGlobal>
#include <vector>

namespace corvana {

struct ClientState;

// The only goods the client deals in: cigarettes, bought outright or put up as the stake.
inline constexpr qint32 kCigarettes = 3;

// What the purchase message asks for.
enum class BuyKind : quint8 {
    BuyNow = 2,
    SetStake = 3,
};

// Queues the purchase message: the kind in byte 16, then the goods id and the count as 32-bit
// little-endian numbers; every other byte, the seat mask included, stays 0. A purchase of no
// pieces or fewer is never sent.
void Send93(NetState& net, BuyKind kind, qint32 goodsId, qint32 count);

// Asks for the jackpot, at an ordinary table only (match type 1 or less).
void Send95(ClientState& state);

// How many of goods id the player owns: the count of the first entry with that id, else 0.
qint32 GetMyGoodsNum(const std::vector<OwnedGoods>& owned, qint32 id);

// The price of one piece of goods id on this site: that of the first catalogue entry with the
// id, 0 when the catalogue has none (the goods is not offered).
qint32 GetGoodsPrice(const GoodsState& goods, qint32 id);

} // namespace corvana
