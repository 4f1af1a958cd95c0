#pragma once

#include "state/game_state.h"

#include <QtGlobal>
#include <optional>

namespace corvana {

// What one step of a clock shows: the seconds (none once they fall below 0; the label keeps its
// last text), the warning colour and whether the warning sound plays.
struct ClockFace {
    bool stepped = false;
    std::optional<qint16> shown;
    bool red = false;
    bool warningSound = false;
};

enum class AutoMove {
    None,         // not the own turn: the clock only disappears
    Pass,         // the pass button is offered: press it
    PlayLastCard, // the own seat leads: lower everything, raise the hand's last card, play it
};

struct PlayClockStep {
    ClockFace face;
    // Time is up. The caller sets OwnTurn, puts the side windows away and minimises both
    // windows when enterAway is set, makes the move with the ordinary play and pass routines,
    // then hides the buttons and the clock, clears OwnTurn and calls EndTimedOutTurn.
    bool timeUp = false;
    bool enterAway = false;
    AutoMove move = AutoMove::None;
};

// The play clock's step on a pump tick (the pump counts TurnClockTicks): one second per 20
// ticks; red and sounding from 5 seconds down; at 0 the own turn is played by the clock, and
// after TimeoutLimit such turns in a row (0: never) away mode starts.
PlayClockStep StepPlayClock(ClockState& clock, qint32& TurnClockTicks, bool sessionReady,
                            quint8 TimeoutLimit, bool passOffered, bool voiceOn);

// The clock's part of a turn that ran out: the next play turn starts from TurnSeconds.
void EndTimedOutTurn(ClockState& clock);

enum class AutoCall {
    None,
    CallLastCard, // the "叫" button is offered: call the hand's last card
    Pass,
};

struct CallClockStep {
    ClockFace face;
    AutoCall call = AutoCall::None; // the caller sends it and ends the calling turn
};

// The calling clock's step: one second after its previous step on the monotonic clock;
// red and sounding from 3 down; at 0 on the own calling turn the clock calls.
CallClockStep StepCallClock(ClockState& clock, qint64 nowMs, bool callPhase, bool sessionReady,
                            bool ownCallTurn, bool mayCallCard, bool voiceOn);

struct NextHandClockStep {
    ClockFace face;
    bool timeUp = false; // the clock stopped: the caller prepares the table for the next hand
};

// The between-hands clock's step: one second apart, red from 5 down, silent.
NextHandClockStep StepNextHandClock(ClockState& clock, qint64 nowMs, bool sessionReady);

// Away mode's clock part: turns run on the short away times until the window is restored.
void EnterAwayMode(ClockState& clock);

} // namespace corvana
