/*
 * Waits step the driver one millisecond at a time, running events between steps; sleeps only add
 * to a counter.
 */
#include "support/manual_waits.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

namespace corvana::test {

void ManualWaits::WaitMs(int ms) {
    WaitUntil([] { return false; }, ms);
}

bool ManualWaits::WaitUntil(const std::function<bool()>& done, int limitMs) {
    deepest_ = std::max(deepest_, ++nesting_);
    const auto left = qScopeGuard([this] { --nesting_; });
    // The end is fixed from the clock at entry, so with limitMs 0 events still run once before
    // done is checked.
    const qint64 end = clock_.NowMs() + limitMs;
    if (hook_)
        std::exchange(hook_, nullptr)();
    QCoreApplication::processEvents();
    while (!done() && clock_.NowMs() < end) {
        driver_.Advance(1);
        QCoreApplication::processEvents();
    }
    return done();
}

void ManualWaits::SleepSeconds(double seconds) {
    slept_ += std::max(RoundedMs(seconds), 0);
}

} // namespace corvana::test
