// The program's waits on Qt's event loop, in real time.
#include "platform/waits.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace corvana {
namespace {

class EventLoopWaitsTest : public testing::Test {
protected:
    EventLoopWaits waits;
};

TEST_F(EventLoopWaitsTest, TimersFireDuringWaitMs) {
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(10);
    QElapsedTimer elapsed;
    elapsed.start();
    waits.WaitMs(120);
    EXPECT_GE(elapsed.elapsed(), 120);
    EXPECT_GE(fired, 3);
}

TEST_F(EventLoopWaitsTest, NestedWaitsBothReturn) {
    bool innerDone = false;
    QTimer::singleShot(10, [&] {
        waits.WaitMs(30);
        innerDone = true;
    });
    waits.WaitSeconds(0.1);
    EXPECT_TRUE(innerDone);
}

TEST_F(EventLoopWaitsTest, WaitUntilEndsWithTheEventThatMakesItTrue) {
    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++step; });
    timer.start(5);
    EXPECT_TRUE(waits.WaitUntil([&] { return step == 3; }, 5000));
    EXPECT_EQ(step, 3);
}

TEST_F(EventLoopWaitsTest, WaitUntilGivesUpAtItsLimit) {
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(waits.WaitUntil([] { return false; }, 60));
    EXPECT_GE(elapsed.elapsed(), 60);
}

TEST_F(EventLoopWaitsTest, SleepSecondsRunsNoEvents) {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    waits.SleepSeconds(0.05);
    EXPECT_FALSE(fired);
    waits.WaitMs(1);
    EXPECT_TRUE(fired);
}

} // namespace
} // namespace corvana
