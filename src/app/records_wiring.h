#pragma once

namespace corvana {

struct AppPaths;
class Pump;
struct SettleContext;
class TableLeave;

// The score sheet in the running program: shown by the pump after a hand, emptied by a leave
// (a sheet still due from the table left does not show at the next), and the saved stakes the
// settlement declares.
void WireRecords(SettleContext& settle, Pump& pump, TableLeave& leave, const AppPaths& paths);

} // namespace corvana
