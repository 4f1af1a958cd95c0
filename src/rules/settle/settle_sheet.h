#pragma once

#include "rules/settle/settle_record.h"

#include <QRgb>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace corvana {

// Text colours of the score sheet's names and sheets.
inline constexpr QRgb kSheetBlack = qRgb(0, 0, 0);
inline constexpr QRgb kSheetWinRed = qRgb(175, 12, 24);
inline constexpr QRgb kSheetZeroGreen = qRgb(0, 255, 0);

// Pairs (combination type, display seat) of the big combinations played in the hand, the
// number of pairs in the last entry.
inline constexpr int kBombLogSize = 62;
inline constexpr int kBombLogMaxPairs = 30;
using BombLogView = std::span<const qint16, kBombLogSize>;

// What the sheet reads besides the four records.
struct SettleSheetInput {
    const std::array<SettleMessage, kSeatCount>& records;
    QString feeText;
    BombLogView bombLog;
    std::array<qint64, kSeatCount> coins{};      // before the hand
    std::array<qint64, kSeatCount> heroTotals{}; // running totals of the records table
    qint32 curJuNum = 0;                         // hands settled before this one
};

// One seat's part of the settlement.
struct SeatSettlement {
    QStringList sheet;      // the lines of the seat's list
    QStringList finalLines; // an empty line and the 最终分 line
    QRgb nameColour = kSheetBlack;
    QRgb sheetColour = kSheetBlack;
    bool zeroMark = false;    // a zero subtotal or total
    qint64 coins = 0;         // after the hand, never below 0
    bool won = false;         // the final amount is a gain (win counted, else a loss)
    QString grade;            // the row of the records table
    qint64 heroTotal = 0;     // the running total after this hand
    bool heroChanged = false; // a final amount of 0 leaves the total's label as it is
    std::optional<QString> levelText;
    std::optional<std::vector<CardCode>> cardsLeft; // opponents: the hand shown face up
};

struct SettleSheet {
    std::array<SeatSettlement, kSeatCount> seats;
    bool coinsInGold = false; // coin labels end in "金币", else "金条"
};

// The settlement of a hand from its four records. Amounts are exact: 64-bit unsigned on the
// sheet, coins and totals held in 64 bits and kept in range rather than wrapping.
SettleSheet BuildSettleSheet(const SettleSheetInput& input, const SettleMessage& fourth);

// "第一级" to "第四十级" for levels 1 to 40; nothing for any other byte.
std::optional<QString> LevelText(int level);

// value plus (gain) or minus amount, kept inside [low, high].
qint64 BookAmount(qint64 value, quint64 amount, bool gain, qint64 low, qint64 high);

} // namespace corvana
