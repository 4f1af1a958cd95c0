/*
 * Decides from a play message and the seat table how the turn passes on, before anything is shown.
 * TrickKindOf maps the message's kind byte to a trick outcome. PlanHandover fills a HandoverPlan
 * of flags for the dispatcher to act on. WinnerMask picks which seat mask gets the trick points.
 */
#include "turn_handover.h"

#include <optional>

namespace corvana {
namespace {

// The seat mask of the trick's winner, or nothing while the trick goes on.
std::optional<quint8> WinnerMask(TrickKind kind, const PlayMessage& play) {
    switch (kind) {
    case TrickKind::ClosedToNext:
        return play.NextMask;
    case TrickKind::ClosedToOther:
        return play.TrickWinnerMask;
    case TrickKind::ActorWins:
        return play.SeatMask;
    case TrickKind::GoesOn:
        break;
    }
    return std::nullopt;
}

} // namespace

TrickKind TrickKindOf(quint8 kind) {
    switch (kind) {
    case 1:
        return TrickKind::ClosedToNext;
    case 9:
        return TrickKind::ClosedToOther;
    case 10:
        return TrickKind::ActorWins;
    default:
        return TrickKind::GoesOn;
    }
}

HandoverPlan PlanHandover(const PlayMessage& play, const Seats& seats, bool awayRestore) {
    HandoverPlan plan;
    const quint8 kind = play.Kind;
    plan.kind = TrickKindOf(kind);
    plan.actor = DisplaySeat(seats, play.SeatMask);
    plan.next = DisplaySeat(seats, play.NextMask);
    plan.actorPassed = play.Count == 0;
    plan.ownNext = play.NextMask == seats[0].SeatMask;
    plan.clearTable = plan.kind == TrickKind::ClosedToNext || plan.kind == TrickKind::ClosedToOther;
    const bool closes = plan.kind != TrickKind::GoesOn;
    // The drop check runs before any turn fields are set, so a dropped plan carries only kind,
    // actor, next, actorPassed, ownNext and clearTable.
    if (plan.ownNext && play.TurnToken == 0) {
        plan.dropped = true;
        return plan;
    }
    plan.pauseAfter = plan.kind == TrickKind::ActorWins;
    if (plan.ownNext) {
        plan.leadBeforeApplying = closes;
        // kinds of 10 and above show no buttons, whatever their meaning
        if (kind < 10)
            plan.buttons = plan.clearTable ? OwnButtons::Lead : OwnButtons::Follow;
        plan.ownTurnAtClock = !plan.pauseAfter;
        plan.ownTurnAfterPause = plan.pauseAfter;
    }
    // A pass bubble shows only for an opponent that passed and did not get the turn back, since
    // seat 0 has no bubble picture.
    if (plan.actorPassed && plan.next != plan.actor && plan.actor != 0)
        plan.passBubbleSeat = plan.actor;
    if (!plan.pauseAfter)
        plan.clockSeconds = awayRestore ? kAwayPlayClockSeconds : kPlayClockSeconds;
    plan.leadAfterApplying = closes;
    plan.trickPoints = play.TrickPoints;
    if (const auto winner = WinnerMask(plan.kind, play))
        plan.trickWinner = DisplaySeat(seats, *winner & 0x0F);
    return plan;
}

} // namespace corvana
