#pragma once

#include "support/table_fixture.h"

namespace corvana::test {

// The table window with the records windows beside it, their history in the fixture's
// temporary folder, and what the settlement and the after-hand steps work on, on its manual
// clock.
struct SettleTable {
    TableFixture table{kLargeTableScreen};
    QTemporaryDir& dir = table.dataDir;
    ManualClock& clock = table.clock;
    RecordsWindows& records = table.app.records;
    SettleContext& settle = table.app.settle;
};

} // namespace corvana::test
