#pragma once

#include "protocol/game_packet.h"
#include "rules/card_code.h"

#include <QString>
#include <array>
#include <vector>

namespace corvana::test {

// What the server has worked out for one seat at the end of a hand.
struct SeatOutcome {
    quint8 mask = 0;  // 1, 2, 4 or 8
    quint8 place = 0; // 1 to 4, 0 none
    bool won = false;
    quint64 subtotal = 0;
    quint64 total = 0;
    bool finalWon = false;
    quint64 final = 0;
    quint8 level = 0;
    bool roar = false;
    quint16 cardPoints = 0;
    quint16 finalPoints = 0;
    quint8 feePercent = 0;
    quint8 capped = 0;
    std::vector<CardCode> cardsLeft;
};

// The outcome of a whole hand; caller and partner are seat masks, 0 when nobody called.
struct HandOutcome {
    qint64 roomBase = 0;
    quint8 unit = 1; // 1: coins
    quint8 callerMask = 0;
    quint8 partnerMask = 0;
    QString feeText; // written into the records of the winning seats
    std::array<SeatOutcome, 4> seats;
};

// The four settlement messages, in seat order.
std::array<GamePacket, 4> SettlementRecords(const HandOutcome& outcome);

// What the table server knows when a hand ends; seats are server indexes 0 to 3.
struct HandResult {
    qint64 roomBase = 1;
    std::array<int, 4> finishOrder{0, 1, 2, 3}; // seats from first to last place
    std::array<quint16, 4> cardPoints{};        // points won in tricks
    std::array<std::vector<CardCode>, 4> cardsLeft;
    std::array<quint8, 4> levels{};
    int caller = -1; // -1: nobody called
    int partner = -1;
    int roar = -1; // the seat that played alone, -1 none
};

// The table server's own scoring. One side is the roaring seat, or the caller and the holder
// of the called card (one seat when the caller held it), or else the first seat out and the
// seat across. A pair wins with more points than the other pair (ties go to the side holding
// first place); a lone seat wins by going out first. The stake is the room base times 4 for a
// roar, 3 for a hidden call, doubled when the pair took both top or both bottom places and
// doubled again when one side took all 200 points. Each loser pays the stake, the winners
// share it less a 5% fee.
HandOutcome ScoreHand(const HandResult& result);

} // namespace corvana::test
