#include "waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace corvana {

int RoundedMs(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0));
}

void WaitService::WaitSeconds(double seconds) {
    WaitMs(RoundedMs(seconds));
}

void EventLoopWaits::WaitMs(int ms) {
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// done() is read again after every batch of events, so the wait ends with the event that
// made it true.
bool EventLoopWaits::WaitUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    // A pending event at the limit, so no wait for more events can outlast it; a timer that
    // fired a little early is armed again for what is left.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        const qint64 left = limitMs - waited.elapsed();
        if (left <= 0)
            break;
        if (!wake.isActive())
            wake.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

void EventLoopWaits::SleepSeconds(double seconds) {
    const int ms = RoundedMs(seconds);
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace corvana
