/*
 * Checks PlanHandover, which turns one played message, the seats and an away-restore flag into a
 * plan for the next turn. The plan holds the acting and next display seats, the own buttons, the
 * clock seconds, whether to pause, clear the table or lead, the pass-bubble seat and the trick
 * winner. The table crosses kinds 0, 1, 9 and 10 with an own or other next seat and a pass or
 * three cards, always played by the top seat. Separate tests cover token 0, away restore, bubbles,
 * kinds above 10 and trick winners.
 */
#include "play/turn_handover.h"
#include "protocol/message_catalogue.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// The own seat has mask 2 and the plan's seats are display places counted from it. Mask 8
// therefore comes out as display seat 2 and mask 1 as display seat 3, while the own mask is
// display seat 0.
constexpr quint8 kOwnMask = 2;
constexpr quint8 kTopMask = 8;   // display seat 2 from mask 2
constexpr quint8 kRightMask = 1; // display seat 3

Seats OwnSeatTwo() {
    Seats seats{};
    seats[0].SeatMask = kOwnMask;
    return seats;
}

// The token defaults to 5 because a token of 0 makes PlanHandover drop a message that names the
// own seat as next.
PlayMessage Played(quint8 kind, quint8 next, quint8 count, quint8 token = 5) {
    PlayMessage play;
    play.SeatMask = kTopMask;
    play.TurnToken = token;
    play.NextMask = next;
    play.Kind = kind;
    play.Count = count;
    return play;
}

struct HandoverCase {
    quint8 kind;
    bool ownNext;
    quint8 count;
    OwnButtons buttons;
    bool ownTurnAtClock;
    bool ownTurnAfterPause;
    bool pause;
    qint16 clock;
    bool clearTable;
    bool leadBefore;
    bool leadAfter;
    int bubble;
};

// One-letter aliases keep each table row on one line.
constexpr auto N = OwnButtons::None;
constexpr auto L = OwnButtons::Lead;
constexpr auto F = OwnButtons::Follow;

// kind x next x cards; the actor is the top seat throughout.
const HandoverCase kCases[] = {
    // kind own count buttons atClock afterPause pause clock clear leadBefore leadAfter bubble
    {0, true, 0, F, true, false, false, 15, false, false, false, 2},
    {0, true, 3, F, true, false, false, 15, false, false, false, -1},
    {0, false, 0, N, false, false, false, 15, false, false, false, 2},
    {0, false, 3, N, false, false, false, 15, false, false, false, -1},
    {1, true, 0, L, true, false, false, 15, true, true, true, 2},
    {1, true, 3, L, true, false, false, 15, true, true, true, -1},
    {1, false, 0, N, false, false, false, 15, true, false, true, 2},
    {1, false, 3, N, false, false, false, 15, true, false, true, -1},
    {9, true, 0, L, true, false, false, 15, true, true, true, 2},
    {9, true, 3, L, true, false, false, 15, true, true, true, -1},
    {9, false, 0, N, false, false, false, 15, true, false, true, 2},
    {9, false, 3, N, false, false, false, 15, true, false, true, -1},
    {10, true, 0, N, false, true, true, 0, false, true, true, 2},
    {10, true, 3, N, false, true, true, 0, false, true, true, -1},
    {10, false, 0, N, false, false, true, 0, false, false, true, 2},
    {10, false, 3, N, false, false, true, 0, false, false, true, -1},
};

class Handover : public testing::TestWithParam<HandoverCase> {};

// The table shows that kind 0 gives the follow buttons. Kinds 1 and 9 clear the table and give the
// lead buttons. Kind 10 pauses with a clock of 0 and hands the own seat its turn only after the
// pause.
TEST_P(Handover, FollowsTheTable) {
    const HandoverCase& c = GetParam();
    const HandoverPlan plan = PlanHandover(
        Played(c.kind, c.ownNext ? kOwnMask : kRightMask, c.count), OwnSeatTwo(), false);
    EXPECT_FALSE(plan.dropped);
    EXPECT_EQ(plan.actor, 2);
    // Display seat 0 is the own seat, and 3 is the seat of kRightMask.
    EXPECT_EQ(plan.next, c.ownNext ? 0 : 3);
    EXPECT_EQ(plan.ownNext, c.ownNext);
    EXPECT_EQ(plan.buttons, c.buttons);
    EXPECT_EQ(plan.ownTurnAtClock, c.ownTurnAtClock);
    EXPECT_EQ(plan.ownTurnAfterPause, c.ownTurnAfterPause);
    EXPECT_EQ(plan.pauseAfter, c.pause);
    EXPECT_EQ(plan.clockSeconds, c.clock);
    EXPECT_EQ(plan.clearTable, c.clearTable);
    EXPECT_EQ(plan.leadBeforeApplying, c.leadBefore);
    EXPECT_EQ(plan.leadAfterApplying, c.leadAfter);
    // A pass by the top seat puts the bubble on display seat 2; -1 means no bubble, which is the
    // result when cards were played.
    EXPECT_EQ(plan.passBubbleSeat, c.bubble);
}

INSTANTIATE_TEST_SUITE_P(KindNextCards, Handover, testing::ValuesIn(kCases), [](const auto& info) {
    const HandoverCase& c = info.param;
    // Names each case by kind, next seat and pass or cards, for example kind9_other_cards.
    return "kind" + std::to_string(c.kind) + (c.ownNext ? "_own" : "_other") +
           (c.count ? "_cards" : "_pass");
});

// Token 0 drops only a message naming the own seat as next. The same message naming the right seat
// is planned normally, with 15 seconds.
TEST(HandoverEdges, TokenZeroDropsOnlyAMessageNamingTheOwnSeat) {
    EXPECT_TRUE(PlanHandover(Played(0, kOwnMask, 1, 0), OwnSeatTwo(), false).dropped);
    const HandoverPlan other = PlanHandover(Played(0, kRightMask, 1, 0), OwnSeatTwo(), false);
    EXPECT_FALSE(other.dropped);
    EXPECT_EQ(other.clockSeconds, 15);
}

// Away restore starts a normal own turn at 1 second, while kind 10 keeps its clock of 0.
TEST(HandoverEdges, AwayRestoreStartsTheClockAtOneSecond) {
    EXPECT_EQ(PlanHandover(Played(0, kOwnMask, 1), OwnSeatTwo(), true).clockSeconds, 1);
    EXPECT_EQ(PlanHandover(Played(10, kOwnMask, 1), OwnSeatTwo(), true).clockSeconds, 0);
}

// No bubble when the own seat passes, nor when the passing top seat is also named as next.
TEST(HandoverEdges, NoPassBubbleForTheOwnSeatOrASeatThatActsAgain) {
    PlayMessage ownPass = Played(0, kRightMask, 0);
    ownPass.SeatMask = kOwnMask;
    EXPECT_EQ(PlanHandover(ownPass, OwnSeatTwo(), false).passBubbleSeat, -1);
    EXPECT_EQ(PlanHandover(Played(0, kTopMask, 0), OwnSeatTwo(), false).passBubbleSeat, -1);
}

// Kind 11 gives no buttons, but still starts the own turn with a 15-second clock and no lead.
TEST(HandoverEdges, KindsAboveTenShowNoButtonsButRunTheClock) {
    const HandoverPlan plan = PlanHandover(Played(11, kOwnMask, 1), OwnSeatTwo(), false);
    EXPECT_EQ(plan.buttons, OwnButtons::None);
    EXPECT_TRUE(plan.ownTurnAtClock);
    EXPECT_EQ(plan.clockSeconds, 15);
    EXPECT_FALSE(plan.leadAfterApplying);
}

// The trick goes to the next seat for kind 1, to TrickWinnerMask for kind 9 (mask 1, display seat
// 3), and to the actor for kind 10. Kind 0 gives no trick (-1), and the points pass through
// unchanged.
TEST(HandoverEdges, TheTrickGoesToTheSeatTheKindNames) {
    PlayMessage play = Played(1, kOwnMask, 0);
    play.TrickWinnerMask = kRightMask;
    play.TrickPoints = 300;
    EXPECT_EQ(PlanHandover(play, OwnSeatTwo(), false).trickWinner, 0) << "kind 1: the next seat";
    EXPECT_EQ(PlanHandover(play, OwnSeatTwo(), false).trickPoints, 300);
    play.Kind = 9;
    EXPECT_EQ(PlanHandover(play, OwnSeatTwo(), false).trickWinner, 3) << "kind 9: the winner";
    play.Kind = 10;
    EXPECT_EQ(PlanHandover(play, OwnSeatTwo(), false).trickWinner, 2) << "kind 10: the actor";
    play.Kind = 0;
    EXPECT_EQ(PlanHandover(play, OwnSeatTwo(), false).trickWinner, -1);
}

} // namespace
} // namespace corvana
