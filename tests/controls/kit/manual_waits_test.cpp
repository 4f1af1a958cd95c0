// The tests' waits: time passes on the hand-moved clock, kit timers tick inside a wait, and
// something can be made to arrive during the next wait.
#include "controls/kit/vb_timer.h"
#include "support/manual_waits.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

class ManualWaitsTest : public testing::Test {
protected:
    ManualWaitsTest() {
        QObject::connect(&timer_, &VbTimer::Timer, [this] { ticks_.push_back(clock_.NowMs()); });
        timer_.setInterval(20);
    }

    ManualClock clock_;
    ManualTimerDriver driver_{clock_};
    test::ManualWaits waits_{driver_, clock_};
    VbTimer timer_{nullptr, &driver_};
    std::vector<qint64> ticks_;
};

TEST_F(ManualWaitsTest, AWaitMovesTheClockAndTicksTheTimersOnTheWay) {
    timer_.setEnabled(true);
    bool posted = false;
    QObject receiver; // a call still pending when the test ends dies with it
    QTimer::singleShot(0, &receiver, [&] { posted = true; });
    waits_.WaitSeconds(0.07);
    EXPECT_EQ(clock_.NowMs(), 70);
    EXPECT_EQ(ticks_, (std::vector<qint64>{20, 40, 60}));
    EXPECT_TRUE(posted) << "pending events run inside the wait";
}

TEST_F(ManualWaitsTest, WaitUntilEndsAtTheTickThatMakesItTrueOrAtItsLimit) {
    timer_.setEnabled(true);
    EXPECT_TRUE(waits_.WaitUntil([&] { return ticks_.size() == 2; }, 1000));
    EXPECT_EQ(clock_.NowMs(), 40);
    EXPECT_FALSE(waits_.WaitUntil([] { return false; }, 15));
    EXPECT_EQ(clock_.NowMs(), 55);
}

TEST_F(ManualWaitsTest, TheHookRunsOnceAtTheStartOfTheNextWait) {
    std::vector<qint64> runs;
    waits_.DuringNextWait([&] {
        runs.push_back(clock_.NowMs());
        waits_.WaitMs(10); // a wait inside the hook does not run it again
    });
    waits_.SleepSeconds(1);
    EXPECT_TRUE(waits_.HookPending()) << "a sleep runs nothing";
    clock_.Advance(5);
    waits_.WaitMs(100);
    waits_.WaitMs(100);
    EXPECT_EQ(runs, (std::vector<qint64>{5}));
    EXPECT_FALSE(waits_.HookPending());
    EXPECT_EQ(clock_.NowMs(), 205) << "the hook's own wait counts towards the first";
}

TEST_F(ManualWaitsTest, ASleepRunsNoEventAndLeavesTheClock) {
    timer_.setEnabled(true);
    bool posted = false;
    QObject receiver; // a call still pending when the test ends dies with it
    QTimer::singleShot(0, &receiver, [&] { posted = true; });
    waits_.SleepSeconds(2);
    EXPECT_FALSE(posted);
    EXPECT_TRUE(ticks_.empty());
    EXPECT_EQ(clock_.NowMs(), 0);
    EXPECT_EQ(waits_.SleptMs(), 2000);
}

// A tick whose handler waits moves the clock past the end of the advance that delivered it;
// the clock must not go back when that advance finishes.
TEST_F(ManualWaitsTest, AWaitInsideATickNeverTurnsTheClockBack) {
    timer_.setEnabled(true);
    bool waited = false;
    QObject::connect(&timer_, &VbTimer::Timer, [&] {
        if (!std::exchange(waited, true))
            waits_.WaitMs(100);
    });
    driver_.Advance(50);
    EXPECT_EQ(clock_.NowMs(), 120);
    for (size_t i = 1; i < ticks_.size(); ++i)
        EXPECT_LE(ticks_[i - 1], ticks_[i]);
}

} // namespace
} // namespace corvana
