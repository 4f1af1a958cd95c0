#include "platform/waits.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(Waits, TimersFireDuringWaitMs) {
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(10);
    QElapsedTimer elapsed;
    elapsed.start();
    WaitMs(120);
    EXPECT_GE(elapsed.elapsed(), 120);
    EXPECT_GE(fired, 3);
}

TEST(Waits, NestedWaitsBothReturn) {
    bool innerDone = false;
    QTimer::singleShot(10, [&] {
        WaitMs(30);
        innerDone = true;
    });
    WaitSeconds(0.1);
    EXPECT_TRUE(innerDone);
}

TEST(Waits, SleepSecondsRunsNoEvents) {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    SleepSeconds(0.05);
    EXPECT_FALSE(fired);
    WaitMs(1);
    EXPECT_TRUE(fired);
}

} // namespace
} // namespace corvana
