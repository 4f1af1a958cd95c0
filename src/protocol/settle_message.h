#pragma once

#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace corvana {

inline constexpr int kSettleCardCount = 27;

// MSG_SETTLE: one seat's record of a finished hand; four of them make the settlement. Every
// multi-byte field is read unsigned, so no record can fault the sheet built from it.
struct SettleMessage {
    quint8 SeatMask = 0;
    quint32 RoomBase = 0;                         // big-endian
    quint8 CoinUnit = 0;                          // 1: the coin labels count gold coins
    quint8 CardsLeft = 0;                         // how many of Cards the seat still holds
    std::array<qint32, kSettleCardCount> Cards{}; // card codes, little-endian
    quint8 Place = 0;
    quint8 Won = 0;
    quint64 Total = 0;
    quint8 FinalWon = 0;
    quint64 Final = 0;
    quint8 Level = 0;
    quint8 Roar = 0;
    quint8 Partner = 0;      // seat mask
    quint8 Caller = 0;       // seat mask
    quint16 CardPoints = 0;  // big-endian
    quint16 FinalPoints = 0; // big-endian
    quint8 FeePercent = 0;
    quint8 Capped = 0;
    quint64 Subtotal = 0;
    // GBK from byte 175, a lead byte in 194 taking 195 as its second byte, ending at the first
    // 0 byte where a character would start.
    QString FeeText;
};

SettleMessage DecodeSettleMessage(const GamePacket& Msg);

} // namespace corvana
