#pragma once

#include "platform/clock.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "support/table_fixture.h"

#include <QTemporaryDir>

namespace corvana::test {

// The table window with the records windows beside it, their history in a temporary folder,
// and what the settlement and the after-hand steps work on, on a manual clock.
struct SettleTable {
    TableFixture table{kLargeTableScreen};
    QTemporaryDir dir;
    ManualClock clock;
    RecordsWindows records{table.form,
                           dir.filePath("info.qx"),
                           {table.state.hand.CurJuNum, table.state.table.HandMarks}};
    SettleContext settle{table.ctx, records, clock};
};

} // namespace corvana::test
