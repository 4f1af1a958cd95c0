#include "controls/kit/vb_timer.h"

#include <chrono>

namespace corvana {

VbTimer::VbTimer(QObject* parent, TimerDriver* driver) : QObject(parent), driver_(driver) {
    // Qt's coarse timers (its default; up to 20 ms they are precise anyway) may fire within 5%
    // of the interval, aligned with other timers, so that the pump, the caret and the keep-alive
    // of an idle table wake the program together rather than each on its own.
    qtTimer_.setTimerType(Qt::CoarseTimer);
    connect(&qtTimer_, &QTimer::timeout, this, &VbTimer::Fire);
}

VbTimer::~VbTimer() {
    if (driver_)
        driver_->Disarm(*this);
}

void VbTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void VbTimer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    Restart();
}

void VbTimer::Hold() {
    if (held_)
        return;
    held_ = true;
    Restart();
}

qint64 VbTimer::Release() {
    if (!held_)
        return 0;
    held_ = false;
    const qint64 missed = enabled_ && interval_ > 0 ? (NowMs() - countFromMs_) / interval_ : 0;
    Restart();
    return missed;
}

qint64 VbTimer::NowMs() const {
    if (driver_)
        return driver_->NowMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void VbTimer::Restart() {
    if (held_)
        countFromMs_ = NowMs();
    const bool runs = enabled_ && interval_ > 0 && !held_;
    if (driver_) {
        driver_->Disarm(*this);
        if (runs)
            driver_->Arm(*this, interval_);
        return;
    }
    qtTimer_.stop();
    if (runs)
        qtTimer_.start(interval_);
}

} // namespace corvana
