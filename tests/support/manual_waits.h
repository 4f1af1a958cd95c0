#pragma once

#include "controls/kit/manual_timer_driver.h"
#include "platform/clock.h"
#include "platform/waits.h"

#include <functional>

namespace corvana::test {

// Waits on a clock moved by hand: time passes on the ManualClock one millisecond at a time, the
// kit timers on the driver tick on the way and pending events (sockets, posted calls) are
// handled after every step, so a wait takes no real time and its events come in a fixed order.
// A sleep handles nothing, as a blocked thread would; it is counted in SleptMs and leaves the
// clock alone, so the driver's ticks never fall behind it.
class ManualWaits final : public WaitService {
public:
    ManualWaits(ManualTimerDriver& driver, ManualClock& clock) : driver_(driver), clock_(clock) {}

    void WaitMs(int ms) override;
    bool WaitUntil(const std::function<bool()>& done, int limitMs) override;
    void SleepSeconds(double seconds) override;

    // Runs hook once, at the start of the next wait that runs events, as if something arrived
    // just then (a click, a lobby request); waits inside the hook run without it.
    void DuringNextWait(std::function<void()> hook) { hook_ = std::move(hook); }
    bool HookPending() const { return static_cast<bool>(hook_); }

    qint64 SleptMs() const { return slept_; }
    // The most waits that have run inside each other so far.
    int DeepestNesting() const { return deepest_; }

private:
    ManualTimerDriver& driver_;
    ManualClock& clock_;
    std::function<void()> hook_;
    qint64 slept_ = 0;
    int nesting_ = 0;
    int deepest_ = 0;
};

} // namespace corvana::test
