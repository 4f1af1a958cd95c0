#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

// MSG_MATCH_MY_RANK and MSG_MATCH_FINAL_RANK: the run id at byte 16, the match's start at 20,
// the player's place at 24 and score at 28, all 32-bit little-endian and not negative. The
// place is kept in 16 bits, so PlaceToStore refuses one above 32767.
struct MatchRankMessage {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> StartTime;
    CheckedValue<qint32> Place;
    CheckedValue<qint32> Score;
};

MatchRankMessage DecodeMatchRankMessage(const GamePacket& Msg);

// The place as the run keeps it; throws HandlerFault for a place that does not fit.
qint16 PlaceToStore(qint32 place);

} // namespace corvana
