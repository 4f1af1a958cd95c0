#pragma once

#include <QtGlobal>

namespace corvana {

class VbTimer;

// Where kit timers get their ticks: Qt's event loop in the program, a clock moved by hand in
// tests (ManualTimerDriver), so that timed behaviour is tested without sleeping.
class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    // (Re)starts the timer: the first tick falls intervalMs from now, then one every intervalMs.
    virtual void Arm(VbTimer& timer, int intervalMs) = 0;
    virtual void Disarm(VbTimer& timer) = 0;
    // The driver's time, by which a held timer counts the ticks it missed.
    virtual qint64 NowMs() const = 0;
};

} // namespace corvana
