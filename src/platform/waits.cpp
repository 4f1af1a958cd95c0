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
    QTimer wake; // an event at the limit, so the last wait for more events cannot outlast it
    wake.setSingleShot(true);
    wake.start(limitMs);
    while (!done() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

void EventLoopWaits::SleepSeconds(double seconds) {
    const int ms = RoundedMs(seconds);
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace corvana
