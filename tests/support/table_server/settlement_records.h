#pragma once

#include "cards/rules/card_code.h"
#include "net/protocol/game_packet.h"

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

} // namespace corvana::test
