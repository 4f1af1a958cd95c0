#pragma once

namespace corvana {

struct ClientState;
class MainForm;
class MonotonicClock;

// What the prize side's displays on the table work on: the state, the table window and the
// clock their waits read.
struct PrizeTable {
    ClientState& state;
    MainForm& form;
    const MonotonicClock& clock;
};

} // namespace corvana
