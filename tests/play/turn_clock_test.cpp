/*
 * Exercises the three countdowns that share one ClockState: the play clock, the calling clock and
 * the next-hand clock. The play clock is stepped by a tick count, and the PlayClock fixture sets
 * up a turn, then feeds StepPlayClock one rising tick at a time and records every face change. On
 * time-up the fixture applies EndTimedOutTurn before returning, so later turns in the same test
 * start from the ended state. The calling and next-hand clocks take milliseconds from a
 * ManualClock that the tests advance by fixed amounts.
 */
#include "platform/clock.h"
#include "play/turn_clock.h"

#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

// A play turn of the own seat as the handover starts it, run tick by tick like the pump.
class PlayClock : public testing::Test {
protected:
    // Only the fields a turn start sets are written here. TurnSeconds, timeoutnum and the away
    // flags carry over between turns, which lets one test chain several turns.
    void StartTurn(qint16 seconds, bool own) {
        clock_.TurnClock = true;
        clock_.OwnPlayClock = own;
        clock_.TurnSecondsLeft = seconds;
        // Restarting the count at 0 puts the face steps at ticks 20, 40, 60 and so on from the
        // turn's start; a count of 19 does not step yet.
        ticks_ = 0;
    }

    // Ticks until time is up (or a limit), recording what the label showed.
    PlayClockStep RunOut(quint8 limit, bool passOffered) {
        // The bound of 20 × 40 ticks allows turns of up to 40 seconds. A clock that never runs out
        // ends in ADD_FAILURE instead of an endless loop.
        for (int tick = 0; tick < 20 * 40; ++tick) {
            ++ticks_;
            const PlayClockStep step =
                StepPlayClock(clock_, ticks_, true, limit, passOffered, true);
            if (step.face.stepped) {
                shown_.push_back(*step.face.shown);
                red_.push_back(step.face.red);
                sound_.push_back(step.face.warningSound);
            }
            if (step.timeUp) {
                // Stores the 1-based tick at which time ran out, on the same count as ticks_, so
                // 15 seconds gives 16 × 20 = 320.
                timeUpTick_ = tick + 1;
                // EndTimedOutTurn runs before the assertions, so they see the ended turn:
                // TurnClock is cleared and TurnSecondsLeft is back at TurnSeconds.
                EndTimedOutTurn(clock_);
                return step;
            }
        }
        ADD_FAILURE() << "the clock never ran out";
        return {};
    }

    ClockState clock_;
    qint32 ticks_ = 0;
    // These records grow across every turn in a test, because StartTurn resets only ticks_.
    std::vector<int> shown_;
    std::vector<bool> red_;
    std::vector<bool> sound_;
    int timeUpTick_ = 0;
};

// Trace of a 15-second turn: the face shows 14 at tick 20 and reaches 0 at tick 300, then time
// runs out at tick 320. A following player with a pass on offer gets an automatic pass.
TEST_F(PlayClock, CountsDownAndPassesForAFollowingPlayer) {
    StartTurn(15, true);
    const PlayClockStep step = RunOut(0, true);
    EXPECT_EQ(shown_, (std::vector{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // The face turns red from 5 down and stays red. With the voice on, the warning sound matches
    // red on every step.
    EXPECT_EQ(red_, (std::vector<bool>{false, false, false, false, false, false, false, false,
                                       false, true, true, true, true, true, true}));
    EXPECT_EQ(sound_, red_);
    EXPECT_EQ(timeUpTick_, 16 * 20) << "acts one second after showing 0";
    EXPECT_EQ(step.move, AutoMove::Pass);
    EXPECT_FALSE(step.enterAway);
    EXPECT_FALSE(clock_.TurnClock);
    EXPECT_EQ(clock_.TurnSecondsLeft, clock_.TurnSeconds);
    EXPECT_EQ(clock_.timeoutnum, 0) << "a limit of 0 counts nothing";
}

TEST_F(PlayClock, PlaysTheLastCardForALeadingPlayer) {
    StartTurn(3, true);
    EXPECT_EQ(RunOut(0, false).move, AutoMove::PlayLastCard);
}

// When the clock belongs to another seat, running out makes no move and counts no timeout, even
// with a limit of 1.
TEST_F(PlayClock, AnotherSeatsClockOnlyDisappears) {
    StartTurn(2, false);
    const PlayClockStep step = RunOut(1, true);
    EXPECT_EQ(step.move, AutoMove::None);
    EXPECT_FALSE(step.enterAway);
    EXPECT_EQ(clock_.timeoutnum, 0);
}

// A tick count of 100 without a session does not step the clock. A count of 19 with a session is
// still short of the first step, so the seconds stay at 15.
TEST_F(PlayClock, NothingRunsWithoutASessionOrBeforeTwentyTicks) {
    StartTurn(15, true);
    ticks_ = 100;
    EXPECT_FALSE(StepPlayClock(clock_, ticks_, false, 0, true, true).face.stepped);
    ticks_ = 19;
    EXPECT_FALSE(StepPlayClock(clock_, ticks_, true, 0, true, true).face.stepped);
    EXPECT_EQ(clock_.TurnSecondsLeft, 15);
}

TEST_F(PlayClock, SilentWithoutVoice) {
    StartTurn(1, true);
    ticks_ = 20;
    // With 1 second left, the step at tick 20 shows the red warning face. Because the last
    // argument is false, no sound is asked for.
    const PlayClockStep step = StepPlayClock(clock_, ticks_, true, 0, true, false);
    EXPECT_TRUE(step.face.red);
    EXPECT_FALSE(step.face.warningSound);
}

// With a limit of 2, the first timeout only counts. The second reaches the limit and switches to
// away mode, which zeroes both TurnSeconds and TurnSecondsLeft, yet that turn's own automatic move
// is still returned.
TEST_F(PlayClock, SecondTimedOutTurnSwitchesToAwayModeThenTurnsTakeOneSecond) {
    clock_.TurnSeconds = 15;
    StartTurn(15, true);
    EXPECT_FALSE(RunOut(2, true).enterAway);
    EXPECT_EQ(clock_.timeoutnum, 1);
    EXPECT_FALSE(clock_.AwayMode);

    // EndTimedOutTurn reset TurnSecondsLeft to TurnSeconds, so the second turn starts at 15 again.
    StartTurn(clock_.TurnSecondsLeft, true);
    const PlayClockStep second = RunOut(2, false);
    EXPECT_TRUE(second.enterAway);
    EXPECT_EQ(second.move, AutoMove::PlayLastCard) << "the move of that turn still follows";
    EXPECT_TRUE(clock_.AwayMode);
    EXPECT_TRUE(clock_.AwayRestore);
    EXPECT_EQ(clock_.TurnSeconds, 0);
    EXPECT_EQ(clock_.TurnSecondsLeft, 0);

    StartTurn(1, true); // the away start of the next turn
    const PlayClockStep third = RunOut(2, true);
    EXPECT_FALSE(third.enterAway) << "already away";
    // An away turn starts at 1 second: it shows 0 at tick 20 and runs out at tick 40.
    EXPECT_EQ(timeUpTick_, 2 * 20);
}

// The count starts at 254 with AwayRestore already set. After three more timeouts it stays at 255
// instead of wrapping.
TEST_F(PlayClock, TimeoutCountSaturates) {
    clock_.AwayRestore = true;
    clock_.timeoutnum = 254;
    for (int turn = 0; turn < 3; ++turn) {
        StartTurn(0, true);
        RunOut(255, true);
    }
    EXPECT_EQ(clock_.timeoutnum, 255);
}

struct CallRun {
    std::vector<int> shown;
    std::vector<bool> red;
    AutoCall call = AutoCall::None;
    // -1 means no automatic call was made during the run.
    qint64 callAtMs = -1;
};

// Advances the manual clock 50 ms at a time, so the calling clock sees 20 calls per second. The
// run returns at the first automatic call, or after `seconds` seconds without one.
CallRun RunCallingTurn(ClockState& clock, ManualClock& time, bool own, bool banker, int seconds) {
    CallRun run;
    for (int ms = 0; ms < seconds * 1000; ms += 50) {
        time.Advance(50);
        const CallClockStep step =
            StepCallClock(clock, time.NowMs(), true, true, own, banker, true);
        if (step.face.stepped) {
            run.shown.push_back(step.face.shown.value_or(-1));
            run.red.push_back(step.face.red);
            // With voice on, the calling clock's warning sound always goes with its red face.
            EXPECT_EQ(step.face.warningSound, step.face.red);
        }
        if (step.call != AutoCall::None) {
            run.call = step.call;
            run.callAtMs = time.NowMs();
            return run;
        }
    }
    return run;
}

// Trace of a 10-second own banker turn: it shows 9 at 1000 ms and 0 at 10000 ms, turns red from 3
// down, and calls at 11000 ms, one second after showing 0.
TEST(CallClock, OwnBankerTurnCallsAfterZero) {
    ClockState clock;
    ManualClock time;
    clock.TurnSecondsLeft = 10;
    const CallRun run = RunCallingTurn(clock, time, true, true, 20);
    EXPECT_EQ(run.shown, (std::vector{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(run.red, (std::vector<bool>{false, false, false, false, false, false, true, true,
                                          true, true}));
    EXPECT_EQ(run.call, AutoCall::CallLastCard);
    EXPECT_EQ(run.callAtMs, 11000);
}

// The fifth argument is false, so the own turn ends with a pass instead of a call.
TEST(CallClock, OwnTurnWithoutTheCallButtonPasses) {
    ClockState clock;
    ManualClock time;
    clock.TurnSecondsLeft = 2;
    EXPECT_EQ(RunCallingTurn(clock, time, true, false, 10).call, AutoCall::Pass);
}

// On another seat's turn nothing is called. The counter keeps falling past zero to -3, while every
// recorded face after 0 is -1, so the face never shows the raw counter below zero.
TEST(CallClock, AnotherSeatsTurnCountsOnBelowZero) {
    ClockState clock;
    ManualClock time;
    clock.TurnSecondsLeft = 2;
    const CallRun run = RunCallingTurn(clock, time, false, false, 5);
    EXPECT_EQ(run.call, AutoCall::None);
    EXPECT_EQ(run.shown, (std::vector{1, 0, -1, -1, -1}));
    EXPECT_EQ(run.red, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(clock.TurnSecondsLeft, -3);
}

// The one-second spacing is measured from the clock's last step, not from the turn start. A new
// turn 400 ms after a step waits until the full second (1000 ms later) before it shows 9.
TEST(CallClock, StepsStayOneSecondApartAcrossTurns) {
    ClockState clock;
    ManualClock time;
    time.Advance(1000);
    clock.TurnSecondsLeft = 10;
    EXPECT_TRUE(StepCallClock(clock, time.NowMs(), true, true, true, true, true).face.stepped);
    time.Advance(400);
    clock.TurnSecondsLeft = 10; // a new calling turn
    EXPECT_FALSE(StepCallClock(clock, time.NowMs(), true, true, true, true, true).face.stepped);
    time.Advance(600);
    EXPECT_EQ(StepCallClock(clock, time.NowMs(), true, true, true, true, true).face.shown, 9);
}

// Six seconds show 5 to 0, all red and all silent. Running out clears NextHandClock, after which a
// later call does not step.
TEST(NextHandClock, CountsDownSilentlyAndStops) {
    ClockState clock;
    ManualClock time;
    clock.NextHandClock = true;
    clock.TurnSecondsLeft = 6;
    std::vector<int> shown;
    std::vector<bool> red;
    bool timeUp = false;
    for (int second = 0; second < 10 && !timeUp; ++second) {
        time.Advance(1000);
        const NextHandClockStep step = StepNextHandClock(clock, time.NowMs(), true);
        EXPECT_FALSE(step.face.warningSound);
        if (step.face.stepped) {
            shown.push_back(*step.face.shown);
            red.push_back(step.face.red);
        }
        timeUp = step.timeUp;
    }
    EXPECT_EQ(shown, (std::vector{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(red, (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_TRUE(timeUp);
    EXPECT_FALSE(clock.NextHandClock);
    time.Advance(1000);
    EXPECT_FALSE(StepNextHandClock(clock, time.NowMs(), true).face.stepped);
}

} // namespace
} // namespace corvana
