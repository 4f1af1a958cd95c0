#pragma once

#include "protocol/settle_message.h"
#include "rules/seats.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace corvana {

// The four records of a hand as they arrive, by display seat.
struct SettleInbox {
    std::array<SettleMessage, kSeatCount> SettleRecords{};
    qint16 SettleCount = 0; // records received since the last sheet, 0 to 3 between messages
    QString SettleFeeText;  // fee text of the last record that won

    // A new hand or another table starts counting afresh, so no stale record reaches its sheet.
    void Reset() { *this = SettleInbox{}; }
};

// Keeps one settlement message under the display seat its seat mask names. True when it is
// the fourth since the last sheet: the count then starts again and the sheet is due.
bool StoreSettleRecord(SettleInbox& inbox, const Seats& seats, const SettleMessage& record);

} // namespace corvana
