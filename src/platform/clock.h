#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace corvana {

// Milliseconds on a clock that never jumps, so countdowns survive midnight and clock changes.
// Countdowns read it through this interface so that tests can move time by hand.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 NowMs() const = 0;
};

// A tick to keep in a field where 0 stands for none: the clock's reading, never 0.
inline qint64 StampOf(const MonotonicClock& clock) {
    const qint64 now = clock.NowMs();
    return now == 0 ? 1 : now;
}

class SteadyClock final : public MonotonicClock {
public:
    SteadyClock() { timer_.start(); }
    qint64 NowMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

// A clock that only moves when told to.
class ManualClock final : public MonotonicClock {
public:
    qint64 NowMs() const override { return now_; }
    void Advance(qint64 ms) { now_ += ms; }

private:
    qint64 now_ = 0;
};

} // namespace corvana
