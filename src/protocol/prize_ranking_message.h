#pragma once

#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace corvana {

// One prize win of the prize ranking.
struct PrizeSort {
    qint32 ID = 0; // larger is newer; 0 is an empty slot
    QString Name;
    qint32 Time = 0; // seconds after 1970-01-01 08:00
    QString Text;    // ends in "..." when the field was full
    qint16 Extra = 0;
    qint32 Prize = 0;
    // Goods entries 1 to GoodsCount; entry 0 is 0 in both.
    quint8 GoodsCount = 0;
    std::vector<qint32> GoodsIds{0};
    std::vector<qint32> GoodsAmounts{0};
    quint8 Category = 0; // kNeverBigPrize: never a big prize
};

inline constexpr quint8 kNeverBigPrize = 255;

// MSG_PRIZE_RANKING: byte 16 the kind (only kPrizeRankingKind carries records), byte 17 255
// when the ranking changed, byte 18 the number of records, which follow back to back from byte
// 19, each 56 bytes and 6 more per goods entry. A record that would run past the packet or that
// holds a value out of range (a 32-bit field or goods count below 0, Extra above 32767) ends
// the list: the records before it are kept.
struct PrizeRankingMessage {
    quint8 Kind = 0;
    bool Changed = false;
    std::vector<PrizeSort> Records;
};

inline constexpr quint8 kPrizeRankingKind = 4;

PrizeRankingMessage DecodePrizeRankingMessage(const GamePacket& Msg);

// MSG_PRIZE_RANKING_REQUEST: asks for the wins newer than lastId (0: the whole ranking),
// 32-bit little-endian at byte 16.
GamePacket BuildPrizeRankingRequestPacket(qint32 lastId);

} // namespace corvana
