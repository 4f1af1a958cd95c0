#pragma once

#include "rules/settle/settle_sheet.h"
#include "support/table_server/settlement_records.h"

#include <gtest/gtest.h>

namespace corvana::test {

using BombLog = std::array<qint16, kBombLogSize>;

// Bomb log with the given (type, display seat) pairs.
inline BombLog Bombs(std::initializer_list<std::pair<int, int>> pairs) {
    BombLog log{};
    int k = 0;
    for (const auto& [type, seat] : pairs) {
        log[k++] = static_cast<qint16>(type);
        log[k++] = static_cast<qint16>(seat);
    }
    log[kBombLogSize - 1] = static_cast<qint16>(pairs.size());
    return log;
}

struct SettleCase {
    HandOutcome outcome;
    quint8 ownMask = 1;
    std::array<qint64, 4> coins{};
    std::array<qint64, 4> heroTotals{};
    BombLog bombs{};
    qint32 curJuNum = 0;
};

// Sends the table server's four records through the inbox as the client receives them and
// builds the sheet at the fourth.
inline SettleSheet Settle(const SettleCase& c) {
    Seats seats{};
    seats[0].SeatMask = c.ownMask;
    SettleInbox inbox;
    const auto records = SettlementRecords(c.outcome);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(StoreSettleRecord(inbox, seats, DecodeSettleMessage(records[i])), i == 3)
            << "record " << i;
    const SettleMessage fourth = DecodeSettleMessage(records[3]);
    const SettleSheetInput input{inbox.SettleRecords, inbox.SettleFeeText, c.bombs, c.coins,
                                 c.heroTotals,        c.curJuNum};
    return BuildSettleSheet(input, fourth);
}

} // namespace corvana::test
