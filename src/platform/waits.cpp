#include "waits.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace corvana {

void WaitMs(int ms) {
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void WaitSeconds(double seconds) {
    WaitMs(static_cast<int>(std::lround(seconds * 1000.0)));
}

void SleepSeconds(double seconds) {
    const long ms = std::lround(seconds * 1000.0);
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace corvana
