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

    // A held timer keeps Enabled and Interval but does not tick: a control holds its timer while
    // nobody can see what the ticks would change, so an idle table does not wake for them.
    // Release ticks again and returns the ticks that fell due while held (counted from the hold
    // or from the last write of Enabled or Interval), for the control to catch up at once.
    void Hold();
    qint64 Release();

    // Delivers one tick; drivers call this.
    void Fire() { emit Timer(); }

signals:
    void Timer();

private:
    void Restart();
    qint64 NowMs() const;

    TimerDriver* driver_;
    QTimer qtTimer_;
    bool enabled_ = false;
    int interval_ = 0;
    bool held_ = false;
    qint64 countFromMs_ = 0; // while held: where the missed ticks are counted from
};

} // namespace corvana
