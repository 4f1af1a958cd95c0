#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace corvana {

// One seat of a match table: the player's name (bytes 0..15 of the record, a character per
// byte), score and place in the match.
struct MatchSeatRecord {
    QString username;
    CheckedValue<qint32> match_score;
    CheckedValue<qint32> match_sort;
};

// MSG_MATCH_TABLE: the table number of a match table and its seat records. The three numbers
// must lie in 0..32767; the records beyond count carry nothing, and a count above the four
// records the table holds is the handler's to refuse.
struct MatchTableMessage {
    static constexpr int kSeatRecords = 4;
    CheckedValue<qint32> tableNumber;
    CheckedValue<qint32> unused;
    CheckedValue<qint32> count;
    std::array<MatchSeatRecord, kSeatRecords> seats;
};

MatchTableMessage DecodeMatchTableMessage(const GamePacket& Msg);

} // namespace corvana
