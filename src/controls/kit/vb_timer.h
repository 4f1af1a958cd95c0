#pragma once

#include "controls/kit/timer_driver.h"

#include <QObject>
#include <QTimer>

namespace corvana {

// The timer every window and control is built with. Interval 0 never ticks; writing Enabled or
// Interval restarts the count, so the next tick falls a whole interval after the write.
class VbTimer : public QObject {
    Q_OBJECT
public:
    // Without a driver the timer runs on Qt's event loop.
    explicit VbTimer(QObject* parent = nullptr, TimerDriver* driver = nullptr);
    ~VbTimer() override;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int Interval() const { return interval_; }
    void setInterval(int ms);

    // Delivers one tick; drivers call this.
    void Fire() { emit Timer(); }

signals:
    void Timer();

private:
    void Restart();

    TimerDriver* driver_;
    QTimer qtTimer_;
    bool enabled_ = false;
    int interval_ = 0;
};

} // namespace corvana
