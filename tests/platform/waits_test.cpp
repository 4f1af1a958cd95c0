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
    // A timer due well inside the wait fires before the wait returns, however late a loaded
    // machine runs the loop: counting a repeating timer's ticks measured the machine's load.
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 firedAt = -1;
    QTimer::singleShot(10, [&] { firedAt = elapsed.elapsed(); });
    waits.WaitMs(120);
    const qint64 waited = elapsed.elapsed();
    EXPECT_GE(waited, 120);
    ASSERT_GE(firedAt, 10);
    EXPECT_LE(firedAt, waited);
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
