#pragma once

#include "rules/settle/settle_record.h"

#include <QtGlobal>
#include <array>

namespace corvana {

// The settlement's state between its four messages and across the hands of one table.
struct SettleState {
    SettleInbox inbox;
    std::array<qint64, kSeatCount> HeroTotals{}; // running totals of the records table
    qint64 ScoreDueTime = 0; // monotonic milliseconds when the sheet was due for showing

    // A new hand or another table: records and totals of the last one must not leak into it.
    void ResetForHand() { inbox.Reset(); }
    void ResetForTable() { *this = SettleState{}; }
};

} // namespace corvana
