#pragma once

#include "rules/seats.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace corvana {

// Raised flags of the own card pictures, indexed by picture control (a hand entry's Ind). A
// raised picture is drawn a fifth of its height above CardTop; every reader asks this array.
using RaisedCards = std::array<bool, kHandSize>;

// A seat's cards on the table: picture indexes, and their count in the last slot.
inline constexpr int kTableCount = 27;
using TableRow = std::array<qint16, kTableCount + 1>;

// The row's count, kept within the row whatever was stored there.
inline int TableRowCount(const TableRow& row) {
    return std::clamp<int>(row[kTableCount], 0, kTableCount);
}

// The direction the moving card back travels on the next step; exactly one is set during a
// deal flight, none outside the deal animation.
struct CardMotion {
    bool CardMoveUp = false;
    bool CardMoveDown = false;
    bool CardMoveLeft = false;
    bool CardMoveRight = false;
};

// What the table shows of the hand in progress, cleared between hands.
struct HandTableState {
    static constexpr int kBombLogSize = 62; // 30 pairs (type, seat) and the count

    qint16 CardTop = 0; // top of the own hand row
    RaisedCards Raised{};
    std::array<TableRow, kSeatCount> TableCards{};
    std::array<TableRow, kSeatCount> PrevTableCards{};
    std::array<qint16, kBombLogSize> BombLog{};
    std::array<qint16, kSeatCount> SeatPlayedCount{};
    qint16 LastPlaySeat = 0;
    double HandMultiplier = 1.0;
    std::array<double, kSeatCount> SeatResult{};
    qint16 FinishCount = 0;
    CardMotion Motion;

    bool CallPhase = false;      // a call is awaited
    bool CallBubbleKeep = false; // a "吼" keeps the bubbles through the next play message
    bool MayAct = false;         // right-click plays are accepted
    bool PrevRoundShown = false;
};

} // namespace corvana
