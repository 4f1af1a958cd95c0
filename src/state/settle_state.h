#pragma once

#include "rules/settle/settle_record.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace corvana {

// Players who left between a settlement's first record and its sheet (a packet between the
// records ended the hold that keeps a leaving for after the sheet): the sheet counts from the
// coins they had, leaves their seats empty and the ticker as the last leaving wrote it, as when
// the leavings come after it.
struct SettleLeavings {
    std::array<bool, kSeatCount> seats{};
    std::array<quint64, kSeatCount> coins{}; // each one's coins as he left
    QString tickerLine;                      // the line that named the last of them
};

// The settlement's state between its four messages and across the hands of one table.
struct SettleState {
    SettleInbox inbox;
    std::array<qint64, kSeatCount> HeroTotals{}; // running totals of the records table
    qint64 ScoreDueTime = 0; // monotonic milliseconds when the sheet was due for showing
    SettleLeavings LeftDuring;

    // A new hand or another table: records and totals of the last one must not leak into it.
    void ResetForHand() {
        inbox.Reset();
        LeftDuring = {};
    }
    void ResetForTable() { *this = SettleState{}; }
};

} // namespace corvana
