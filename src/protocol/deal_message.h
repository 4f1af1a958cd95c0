#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QtGlobal>
#include <array>

namespace corvana {

inline constexpr int kDealCardCount = 27;

// MSG_DEAL: the own hand and the hand's id. A card code or a hand id is a signed 32-bit number
// that cannot be negative: one whose top byte is 128 or more faults where it is taken.
struct DealMessage {
    std::array<CheckedValue<qint32>, kDealCardCount> Cards; // little-endian from byte 16 + 4i
    CheckedValue<qint32> HandId;
};

DealMessage DecodeDealMessage(const GamePacket& Msg);

// The hand id of a deal or of a hand-ready status, from bytes 268 to 271.
CheckedValue<qint32> DecodeHandId(const GamePacket& Msg);

} // namespace corvana
