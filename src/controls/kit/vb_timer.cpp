#include "controls/kit/vb_timer.h"

namespace corvana {

VbTimer::VbTimer(QObject* parent, TimerDriver* driver) : QObject(parent), driver_(driver) {
    qtTimer_.setTimerType(Qt::PreciseTimer);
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

void VbTimer::Restart() {
    const bool runs = enabled_ && interval_ > 0;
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
