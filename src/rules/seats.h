#pragma once

#include "rules/card_code.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace corvana {

inline constexpr int kHandSize = 27;
inline constexpr int kBackupSize = 33;
inline constexpr int kSeatCount = 4;

// One entry of a seat's card list. Sorting moves only Value between entries, so an entry keeps
// its picture control (Ind, -1 for none) and the control keeps its place in the row.
struct CardSlot {
    CardCode Value = 0;
    std::int16_t Ind = 0;
};

// What the client keeps about one display seat's hand.
struct SeatRecord {
    QString UserName;          // empty while the seat is free
    QByteArray UserId;         // the account name's bytes: what departures are compared with
    std::uint8_t SeatMask = 0; // the server's mask 1, 2, 4 or 8; 0 until named
    std::int16_t AnchorX = 0;  // centre of the row of played cards, layout pixels
    std::int16_t AnchorY = 0;  // top of that row
    std::array<CardSlot, kHandSize> Cards{};
    std::int16_t CardCount = 0;                 // entries 0 to CardCount - 1 of Cards are in use
    std::array<CardSlot, kBackupSize> Backup{}; // own seat: the hand before the last own play
    std::int16_t BackupCount = 0;
    std::int32_t TrickPoints = 0;
};

// Indexed by display seat: 0 the own seat at the bottom, 1 left, 2 top, 3 right.
using Seats = std::array<SeatRecord, kSeatCount>;

// The display seat (0 to 3) of a server seat mask, relative to the own seat's mask in
// seats[0]. Any mask byte gives a seat 0 to 3; while the own mask is 0 this is the server
// index itself.
int DisplaySeat(const Seats& seats, int mask);

// True when index is the picture control of one of the own hand's cards in use. Never looks
// beyond the 27 entries, whatever CardCount says.
bool IsInHand(const Seats& seats, int index);

} // namespace corvana
