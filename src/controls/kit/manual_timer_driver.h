#pragma once

#include "controls/kit/timer_driver.h"
#include "platform/clock.h"

#include <QtGlobal>
#include <vector>

namespace corvana {

// Ticks kit timers from a ManualClock: Advance moves the clock and delivers every tick that falls
// due on the way, in time order, at its own time, including ticks of timers that handlers arm.
class ManualTimerDriver final : public TimerDriver {
public:
    explicit ManualTimerDriver(ManualClock& clock) : clock_(clock) {}

    void Arm(VbTimer& timer, int intervalMs) override;
    void Disarm(VbTimer& timer) override;
    qint64 NowMs() const override { return clock_.NowMs(); }

    void Advance(qint64 ms);
    bool IsArmed(const VbTimer& timer) const;
    // Milliseconds until the timer's next tick; -1 when it is not armed.
    qint64 MsUntilTick(const VbTimer& timer) const;
    // Every timer armed now, whoever made it.
    std::vector<VbTimer*> ArmedTimers() const;

private:
    struct Entry {
        VbTimer* timer;
        int interval;
        qint64 due;
        quint64 order; // ties at one time tick in the order the timers were armed
    };
    const Entry* Find(const VbTimer& timer) const;
    void AdvanceTo(qint64 time);

    ManualClock& clock_;
    std::vector<Entry> entries_;
    quint64 nextOrder_ = 0;
};

} // namespace corvana
