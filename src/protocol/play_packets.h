#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>
#include <span>

namespace corvana {

// The own seat's play (type 7, action 2): the combination type and one id byte per card, in the
// order given. The send routine adds the turn token. More than 24 cards or a type outside
// 1 to 18 is a mistake of the caller and throws std::invalid_argument.
GamePacket BuildPlayPacket(quint8 ownSeatMask, int paiType, std::span<const qint32> cards);

// The own seat's pass (type 7, action 1), nothing else but the seat.
GamePacket BuildPassPacket(quint8 ownSeatMask);

} // namespace corvana
