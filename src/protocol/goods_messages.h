#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

// MSG_BUY_GOODS: the kind of order, the goods id and the count, little-endian from byte 16.
GamePacket BuildBuyGoodsPacket(quint8 kind, qint32 goodsId, qint32 count);

} // namespace corvana
