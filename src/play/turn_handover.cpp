#include "turn_handover.h"

namespace corvana {
namespace {

constexpr int kActorByte = 6;
constexpr int kTokenByte = 7;
constexpr int kNextByte = 11;
constexpr int kKindByte = 15;
constexpr int kCountByte = 17;
constexpr int kTrickPointsByte = 116;
constexpr int kTrickWinnerByte = 120;

int WinnerMaskByte(TrickKind kind) {
    switch (kind) {
    case TrickKind::ClosedToNext:
        return kNextByte;
    case TrickKind::ClosedToOther:
        return kTrickWinnerByte;
    case TrickKind::ActorWins:
        return kActorByte;
    case TrickKind::GoesOn:
        break;
    }
    return -1;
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

HandoverPlan PlanHandover(const GamePacket& Msg, const Seats& seats, bool awayRestore) {
    HandoverPlan plan;
    const quint8 kind = ReadU8(Msg, kKindByte);
    plan.kind = TrickKindOf(kind);
    plan.actor = DisplaySeat(seats, ReadU8(Msg, kActorByte));
    plan.next = DisplaySeat(seats, ReadU8(Msg, kNextByte));
    plan.actorPassed = ReadU8(Msg, kCountByte) == 0;
    plan.ownNext = ReadU8(Msg, kNextByte) == seats[0].SeatMask;
    plan.clearTable = plan.kind == TrickKind::ClosedToNext || plan.kind == TrickKind::ClosedToOther;
    const bool closes = plan.kind != TrickKind::GoesOn;
    if (plan.ownNext && ReadU8(Msg, kTokenByte) == 0) {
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
    if (plan.actorPassed && plan.next != plan.actor && plan.actor != 0)
        plan.passBubbleSeat = plan.actor;
    if (!plan.pauseAfter)
        plan.clockSeconds = awayRestore ? kAwayPlayClockSeconds : kPlayClockSeconds;
    plan.leadAfterApplying = closes;
    plan.trickPoints = ReadU16Le(Msg, kTrickPointsByte);
    if (const int winnerByte = WinnerMaskByte(plan.kind); winnerByte >= 0)
        plan.trickWinner = DisplaySeat(seats, ReadU8(Msg, winnerByte) & 0x0F);
    return plan;
}

} // namespace corvana
