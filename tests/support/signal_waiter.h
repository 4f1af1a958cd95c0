#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QSignalSpy>
#include <QTimer>

namespace corvana::test {

// Records a signal and waits, with events running, until it has fired `count` times in all or
// the timeout passes. Returns whether the count was reached.
class SignalWaiter {
public:
    template <typename Sender, typename Signal>
    SignalWaiter(const Sender* sender, Signal signal) : spy_(sender, signal) {}

    bool Wait(int count = 1, int timeoutMs = 5000) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (spy_.count() < count && elapsed.elapsed() < timeoutMs)
            spy_.wait(static_cast<int>(timeoutMs - elapsed.elapsed()));
        return spy_.count() >= count;
    }

    QSignalSpy& spy() { return spy_; }

private:
    QSignalSpy spy_;
};

// Runs events until pred() holds or the timeout passes; returns pred().
template <typename Pred> bool WaitUntil(Pred pred, int timeoutMs = 5000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!pred() && elapsed.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return pred();
}

} // namespace corvana::test
