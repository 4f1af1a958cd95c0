#pragma once

#include "protocol/play_message.h"
#include "rules/seats.h"

#include <QtGlobal>

namespace corvana {

// What the kind of a play message says about the trick.
enum class TrickKind {
    GoesOn,        // any other value
    ClosedToNext,  // 1: closed, the winner acts next
    ClosedToOther, // 9: closed, the winner is TrickWinnerMask
    ActorWins,     // 10: closed, the actor won; a pause follows and no clock runs
};

TrickKind TrickKindOf(quint8 kind);

// The own seat's action buttons when it is named next.
enum class OwnButtons {
    None,   // another seat acts, or the trick was just won
    Lead,   // play only: hint shown in its disabled look, pass hidden
    Follow, // play, hint and pass
};

// What a play message does to the turns, decided from the message and the own seat before
// anything is shown. The dispatcher's case for the message carries it out.
struct HandoverPlan {
    TrickKind kind = TrickKind::GoesOn;
    int actor = 0; // display seats
    int next = 0;
    bool actorPassed = false; // no cards in the message
    bool ownNext = false;
    // The own seat is named next but the turn token is 0: the message is dropped after the
    // previous turn is cleared, and nothing else happens.
    bool dropped = false;
    bool clearTable = false;         // kinds 1 and 9: every seat's table cards go
    bool leadBeforeApplying = false; // the own seat leads: the play to beat goes before applying
    OwnButtons buttons = OwnButtons::None;
    int passBubbleSeat = -1; // the opponent's pass bubble (1 to 3), or -1
    // Own turn opens (OwnTurn, MayAct, OwnPlayClock) when the clock is placed, or after the
    // one-second pause of a won trick, so that no play can slip in during the pause.
    bool ownTurnAtClock = false;
    bool ownTurnAfterPause = false;
    bool pauseAfter = false;        // a won trick: wait one second, start no clock
    qint16 clockSeconds = 0;        // the play clock's start when one starts
    bool leadAfterApplying = false; // the trick closed: the next play leads
    quint16 trickPoints = 0;
    // The display seat credited with the trick points when the trick closes, else -1: the next
    // seat for kind 1, the named winner for kind 9, the actor for kind 10.
    int trickWinner = -1;
};

inline constexpr qint16 kPlayClockSeconds = 15;
inline constexpr qint16 kAwayPlayClockSeconds = 1;

HandoverPlan PlanHandover(const PlayMessage& play, const Seats& seats, bool awayRestore);

} // namespace corvana
