#pragma once

namespace corvana {

// Returns after ms milliseconds, running window, timer and socket events meanwhile: handlers
// may change any shared state before it returns.
void WaitMs(int ms);
void WaitSeconds(double seconds);

// Blocks the thread; no event runs meanwhile.
void SleepSeconds(double seconds);

} // namespace corvana
