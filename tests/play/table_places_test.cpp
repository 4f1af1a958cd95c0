/*
 * Checks the table layout helpers and the deal's card flights against fixed values at two scales.
 * It covers the seat anchors, the card row top, where the calling clock and its number sit, which
 * picture indices are drawable, and how many steps each deal flight takes. The Fly helper calls
 * FlightStart, MotionOf, FlightRunning and StepCard in the loop order the deal uses, so the flight
 * expectations depend on that order.
 */
#include "play/card_picture_index.h"
#include "play/deal_flights.h"
#include "play/table_places.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// kLarge leaves coordinates unscaled and kSmall shrinks both axes by the same factor, so each
// small-scale expectation is a large-scale value times 0.78125.
constexpr LayoutScale kLarge{1.0, 1.0};
constexpr LayoutScale kSmall{0.78125, 0.78125};

TEST(TablePlaces, AnchorsAndRowTopRoundAtTheSmallScale) {
    // The anchors round to the nearest pixel rather than truncate. Seat 3 sits at x 774 at the
    // large scale, and 774 × 0.78125 = 604.6875 is expected as 605. Likewise the card top of 535
    // becomes 417.97, expected as 418.
    const int expected[4][2] = {{391, 305}, {195, 242}, {391, 160}, {605, 242}};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(SeatAnchorX(seat, kSmall), expected[seat][0]) << seat;
        EXPECT_EQ(SeatAnchorY(seat, kSmall), expected[seat][1]) << seat;
    }
    EXPECT_EQ(CardTopOf(kSmall), 418);
    EXPECT_EQ(CardTopOf(kLarge), 535);
    EXPECT_EQ(SeatAnchorX(3, kLarge), 774);
}

TEST(TablePlaces, CallingClockSitsBesideEachSeat) {
    EXPECT_EQ(CallClockPlace(0, kLarge, 40), QPointF(800, 500));
    EXPECT_EQ(CallClockPlace(1, kLarge, 40), QPointF(128, 260));
    // Unlike the anchors, the clock place at the small scale is the exact unrounded product, so
    // CallClockPlace returns a fractional QPointF.
    EXPECT_EQ(CallClockPlace(2, kSmall, 40), QPointF(595 * 0.78125, 95 * 0.78125));
    EXPECT_EQ(CallClockPlace(3, kLarge, 40), QPointF(1024 - 48 - 120, 260));
    // The offsets 37.5 and 3.90625 equal 48 and 5 times the small factor, so the number's offset
    // from the clock scales with the table.
    EXPECT_EQ(ClockNumberPlace({100, 200}, kSmall), QPointF(100 + 37.5, 200 + 3.90625));
}

// Scans indices -1 to 299 and expects exactly 4 × 13 + 3 = 55 of them to be drawable. The listed
// samples pin particular indices inside and outside that set.
TEST(CardPictureIndex, OnlyCardFacesJokersAndTheBackAreDrawable) {
    int drawable = 0;
    for (int p = -1; p < 300; ++p)
        drawable += IsDrawablePicIndex(p) ? 1 : 0;
    EXPECT_EQ(drawable, 4 * 13 + 3);
    for (int p : {16, 17, 18, 3, 15, 51, 63})
        EXPECT_TRUE(IsDrawablePicIndex(p)) << p;
    for (int p : {2, 32, 48, 64, 67, 127, 200})
        EXPECT_FALSE(IsDrawablePicIndex(p)) << p;
}

struct FlightCase {
    FlightTarget target;
    int steps;
    // The expected count of StepCard calls and the coordinate along the flight's axis where the
    // card ended.
    double stopAt; // Top for up and down, Left for sideways
};

// Runs one flight as the deal does and returns its steps and where the card stopped.
std::pair<int, QPointF> Fly(FlightTarget target, LayoutScale scale) {
    QPointF card = FlightStart({467 * scale.x, 310 * scale.y}, scale);
    const CardMotion motion = MotionOf(target);
    int steps = 0;
    // FlightRunning is tested before every step, so a card that starts past its line takes zero
    // steps. The cap of 100 turns a flight that never stops into a wrong step count instead of a
    // hang.
    while (FlightRunning(target, card, scale) && steps < 100) {
        card = StepCard(card, motion);
        ++steps;
    }
    return {steps, card};
}

// At the large scale each flight ends on the first step that carries the card across its line. For
// example, the Top flight stops at 195 after a single step.
TEST(DealFlights, StopWithinOneStepPastTheirLineAtTheLargeScale) {
    const FlightCase cases[] = {{FlightTarget::Own, 3, 495},
                                {FlightTarget::Right, 5, 792},
                                {FlightTarget::Top, 1, 195},
                                {FlightTarget::Left, 4, 117}};
    for (const FlightCase& c : cases) {
        const auto [steps, card] = Fly(c.target, kLarge);
        EXPECT_EQ(steps, c.steps);
        // Own and Top flights move vertically, so their y is compared; Right and Left flights are
        // compared by x.
        const bool vertical = c.target == FlightTarget::Own || c.target == FlightTarget::Top;
        EXPECT_DOUBLE_EQ(vertical ? card.y() : card.x(), c.stopAt);
    }
}

TEST(DealFlights, TakeFewerStepsAtTheSmallScale) {
    // The expectations are indexed through kFlightOrder, so they follow that array's order, and
    // every flight needs one step fewer than at the large scale except the single-step one.
    const int steps[] = {2, 4, 1, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Fly(kFlightOrder[i], kSmall).first, steps[i]);
}

TEST(DealFlights, EachFlightMovesOneWayAndTheSeatsGetTheirPasses) {
    const CardMotion right = MotionOf(FlightTarget::Right);
    EXPECT_TRUE(right.CardMoveRight);
    // A flight's motion sets exactly one direction flag; the Right flight is checked for this.
    EXPECT_FALSE(right.CardMoveUp || right.CardMoveDown || right.CardMoveLeft);
    EXPECT_EQ(SeatBackPicture(FlightTarget::Own, 2), 451);
    EXPECT_EQ(SeatBackPicture(FlightTarget::Right, 2), 419);
    EXPECT_EQ(SeatBackPicture(FlightTarget::Top, 2), 428);
    EXPECT_EQ(SeatBackPicture(FlightTarget::Left, 0), 407);
}

} // namespace
} // namespace corvana
