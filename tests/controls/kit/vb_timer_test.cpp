/*
 * Tests VbTimer on a ManualTimerDriver whose clock moves only when Advance is called, so each
 * tick's time can be checked exactly. Ticks come every interval while enabled, interval 0 disarms
 * the timer, and writing Enabled or Interval restarts the count. Hold and Release pause a timer
 * while counting the ticks it missed. The fixture records the clock time of every Timer signal,
 * and the last test uses no driver and waits on the real event loop.
 */
#include "controls/kit/manual_timer_driver.h"
#include "controls/kit/vb_timer.h"
#include "support/signal_waiter.h"

#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

class VbTimerTest : public testing::Test {
protected:
    VbTimerTest() {
        // Each tick records the manual clock time, which the tests compare with multiples of the
        // interval.
        QObject::connect(&timer_, &VbTimer::Timer, [this] { ticks_.push_back(clock_.NowMs()); });
    }

    ManualClock clock_;
    ManualTimerDriver driver_{clock_};
    // Declared after clock_ and driver_, which it needs at construction.
    VbTimer timer_{nullptr, &driver_};
    std::vector<qint64> ticks_;
};

TEST_F(VbTimerTest, TicksEveryIntervalWhileEnabled) {
    timer_.setInterval(100);
    timer_.setEnabled(true);
    // 350 ms at a 100 ms interval gives ticks at 100, 200 and 300; the remaining 50 ms is not
    // enough for a fourth.
    driver_.Advance(350);
    EXPECT_EQ(ticks_, (std::vector<qint64>{100, 200, 300}));
    timer_.setEnabled(false);
    driver_.Advance(1000);
    EXPECT_EQ(ticks_.size(), 3u);
}

TEST_F(VbTimerTest, IntervalZeroNeverTicks) {
    timer_.setEnabled(true);
    timer_.setInterval(0);
    driver_.Advance(100000);
    EXPECT_TRUE(ticks_.empty());
    // With interval 0 the driver holds no armed timer at all, not just one that never fires.
    EXPECT_FALSE(driver_.IsArmed(timer_));
}

TEST_F(VbTimerTest, WritingEnabledOrIntervalRestartsTheCount) {
    timer_.setInterval(100);
    timer_.setEnabled(true);
    driver_.Advance(60);
    // At 60 ms the count restarts, so the 60 ms that follow reach no tick.
    timer_.setEnabled(true); // same value, still a restart
    driver_.Advance(60);
    EXPECT_TRUE(ticks_.empty());
    timer_.setInterval(100);
    driver_.Advance(99);
    EXPECT_TRUE(ticks_.empty());
    driver_.Advance(1);
    // setInterval at 120 restarts the count, so the tick falls at 120 + 100 = 220.
    EXPECT_EQ(ticks_, (std::vector<qint64>{220}));
}

TEST_F(VbTimerTest, HandlerThatStopsItsTimerGetsNoFurtherTick) {
    QObject::connect(&timer_, &VbTimer::Timer, [this] { timer_.setEnabled(false); });
    timer_.setInterval(50);
    timer_.setEnabled(true);
    driver_.Advance(500);
    // Disabling inside the first handler at 50 leaves no ticks at 100 through 500.
    EXPECT_EQ(ticks_, (std::vector<qint64>{50}));
}

TEST_F(VbTimerTest, AHeldTimerKeepsItsSettingsAndCountsTheTicksItMissed) {
    timer_.setInterval(100);
    timer_.setEnabled(true);
    driver_.Advance(150);
    // Held at 150 and advanced to 1150, the timer misses the ticks at 200 through 1100, which
    // Release reports as 10.
    timer_.Hold();
    driver_.Advance(1000);
    EXPECT_EQ(ticks_, (std::vector<qint64>{100}));
    EXPECT_FALSE(driver_.IsArmed(timer_));
    EXPECT_TRUE(timer_.Enabled());
    EXPECT_EQ(timer_.Release(), 10);
    EXPECT_EQ(timer_.Release(), 0); // released once
    driver_.Advance(100);
    // Release at 1150 restarts the count, so the next tick comes at 1250.
    EXPECT_EQ(ticks_, (std::vector<qint64>{100, 1250}));

    // Writing the interval while held restarts the count; a disabled timer misses nothing.
    timer_.Hold();
    driver_.Advance(450);
    // Held at 1250; the interval change at 1700 restarts the count, so the missed ticks fall at
    // 1900 and 2100, two in all.
    timer_.setInterval(200);
    driver_.Advance(450);
    EXPECT_EQ(timer_.Release(), 2);
    timer_.Hold();
    timer_.setEnabled(false);
    driver_.Advance(1000);
    EXPECT_EQ(timer_.Release(), 0);
    EXPECT_FALSE(driver_.IsArmed(timer_));
    EXPECT_EQ(ticks_.size(), 2u);
}

TEST(VbTimerOnEventLoop, TicksWithoutADriver) {
    VbTimer timer;
    // Without a driver the timer runs on the event loop, and the waiter waits for its Timer
    // signal.
    test::SignalWaiter ticks(&timer, &VbTimer::Timer);
    timer.setInterval(5);
    timer.setEnabled(true);
    EXPECT_TRUE(ticks.Wait(3));
}

} // namespace
} // namespace corvana
