/*
 * Pure steps of the three table clocks that work only on ClockState and the values passed in,
 * without touching any window. The play clock advances once per 20 pump ticks, and the calling and
 * between-hands clocks once per 1000 ms of caller-supplied time. All three share CountDown, which
 * lowers TurnSecondsLeft and reports the face to show. At zero, the play clock picks an automatic
 * move and may start away mode, the calling clock picks a call, and the between-hands clock stops
 * itself.
 */
#include "turn_clock.h"

#include <limits>

namespace corvana {
namespace {

constexpr qint32 kTicksPerSecond = 20;
constexpr qint64 kStepMs = 1000;
constexpr qint16 kPlayWarning = 5;
constexpr qint16 kCallWarning = 3;
constexpr qint16 kNextHandWarning = 5;

ClockFace CountDown(qint16& seconds, qint16 warning, bool withSound, bool voiceOn) {
    ClockFace face;
    face.stepped = true;
    // a clock nobody stops keeps counting below zero; the counter must not wrap
    if (seconds > std::numeric_limits<qint16>::min())
        --seconds;
    if (seconds >= 0)
        face.shown = seconds;
    // Example with warning 5: a count going from 6 to 5 turns red; one going from 0 to -1 shows no
    // seconds but stays red.
    face.red = seconds <= warning;
    face.warningSound = face.red && withSound && voiceOn;
    return face;
}

bool SecondPassed(qint64& mark, qint64 nowMs) {
    if (nowMs - mark < kStepMs)
        return false;
    // The mark moves to now rather than mark + 1000, so a late tick delays every later second
    // instead of catching up.
    mark = nowMs;
    return true;
}

} // namespace

PlayClockStep StepPlayClock(ClockState& clock, qint32& TurnClockTicks, bool sessionReady,
                            quint8 TimeoutLimit, bool passOffered, bool voiceOn) {
    PlayClockStep step;
    // Ticks are zeroed only when a second is counted; while the clock is off or the session is not
    // ready they keep accumulating.
    if (!clock.TurnClock || !sessionReady || TurnClockTicks < kTicksPerSecond)
        return step;
    TurnClockTicks = 0;
    if (clock.TurnSecondsLeft > 0) {
        step.face = CountDown(clock.TurnSecondsLeft, kPlayWarning, true, voiceOn);
        return step;
    }
    step.timeUp = true;
    if (clock.OwnPlayClock) {
        if (TimeoutLimit != 0) {
            if (clock.timeoutnum < std::numeric_limits<quint8>::max())
                ++clock.timeoutnum;
            if (!clock.AwayRestore && clock.timeoutnum >= TimeoutLimit) {
                EnterAwayMode(clock);
                step.enterAway = true;
            }
        }
        step.move = passOffered ? AutoMove::Pass : AutoMove::PlayLastCard;
    }
    return step;
}

void EndTimedOutTurn(ClockState& clock) {
    clock.TurnSecondsLeft = clock.TurnSeconds;
    clock.TurnClock = false;
}

CallClockStep StepCallClock(ClockState& clock, qint64 nowMs, bool callPhase, bool sessionReady,
                            bool ownCallTurn, bool mayCallCard, bool voiceOn) {
    CallClockStep step;
    if (!callPhase || !sessionReady || !SecondPassed(clock.CallClockMark, nowMs))
        return step;
    if (clock.TurnSecondsLeft <= 0 && ownCallTurn) {
        step.call = mayCallCard ? AutoCall::CallLastCard : AutoCall::Pass;
        return step;
    }
    step.face = CountDown(clock.TurnSecondsLeft, kCallWarning, true, voiceOn);
    return step;
}

NextHandClockStep StepNextHandClock(ClockState& clock, qint64 nowMs, bool sessionReady) {
    NextHandClockStep step;
    if (!clock.NextHandClock || !sessionReady || !SecondPassed(clock.NextHandMark, nowMs))
        return step;
    if (clock.TurnSecondsLeft > 0) {
        step.face = CountDown(clock.TurnSecondsLeft, kNextHandWarning, false, false);
        return step;
    }
    step.timeUp = true;
    clock.NextHandClock = false;
    return step;
}

void EnterAwayMode(ClockState& clock) {
    clock.AwayMode = true;
    clock.TurnSeconds = 0;
    clock.AwayRestore = true;
}

} // namespace corvana
