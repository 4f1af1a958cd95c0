/*
 * Checks two seat helpers. DisplaySeat turns a seat mask into a display seat, counted onward from
 * the own seat held in seats[0].SeatMask. IsInHand looks for a control index among the cards in
 * use in seats[0]. The seat cases run through one parameterised test, and the hand cases share a
 * fixture whose card slots carry the indices 10 upward.
 */
#include "rules/seats.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

struct SeatCase {
    int ownMask;
    int mask;
    int seat;
};

// Lets gtest print the two masks of a failing case; the expected seat is not printed.
void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << "own " << c.ownMask << ", mask " << c.mask;
}

class DisplaySeatTest : public testing::TestWithParam<SeatCase> {};

TEST_P(DisplaySeatTest, CountsSeatsOnwardFromTheOwn) {
    Seats seats{};
    seats[0].SeatMask = static_cast<std::uint8_t>(GetParam().ownMask);
    EXPECT_EQ(DisplaySeat(seats, GetParam().mask), GetParam().seat);
}

// With own mask 4 the own seat is server seat 2. Mask 8 (server seat 3) is one seat on, giving 1,
// and mask 1 wraps round to 2.
INSTANTIATE_TEST_SUITE_P(
    Masks, DisplaySeatTest,
    testing::Values(SeatCase{4, 8, 1}, SeatCase{4, 1, 2}, SeatCase{4, 2, 3}, SeatCase{4, 4, 0},
                    SeatCase{1, 2, 1}, SeatCase{1, 4, 2}, SeatCase{1, 8, 3}, SeatCase{8, 1, 1},
                    SeatCase{8, 4, 3},
                    // Before the server names the own seat, the server index itself.
                    SeatCase{0, 1, 0}, SeatCase{0, 2, 1}, SeatCase{0, 4, 2}, SeatCase{0, 8, 3},
                    // Malformed mask bytes still give a seat 0 to 3: only the low four bits
                    // count, a mask of two bits counts as its highest.
                    SeatCase{4, 0x18, 1}, SeatCase{4, 12, 1}, SeatCase{4, 0, 2},
                    SeatCase{255, 1, 1}, SeatCase{128, 8, 0}));

class IsInHandTest : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kHandSize; ++i)
            seats[0].Cards[i].Ind = static_cast<std::int16_t>(10 + i);
    }
    Seats seats{};
};

TEST_F(IsInHandTest, OnlyControlsOfCardsInUse) {
    seats[0].CardCount = 3;
    EXPECT_TRUE(IsInHand(seats, 10));
    EXPECT_TRUE(IsInHand(seats, 12));
    EXPECT_FALSE(IsInHand(seats, 13));
    EXPECT_FALSE(IsInHand(seats, -1));
}

TEST_F(IsInHandTest, EmptyHandHoldsNothing) {
    seats[0].CardCount = 0;
    for (int index = -1; index < 40; ++index)
        EXPECT_FALSE(IsInHand(seats, index)) << index;
}

// A count of 500 is held to the hand size: 36 is found and 37 is not, so the test expects the last
// slot to be index 10 + 26. A negative count finds nothing.
TEST_F(IsInHandTest, CountOutsideTheHandIsBounded) {
    seats[0].CardCount = 500;
    EXPECT_TRUE(IsInHand(seats, 36));
    EXPECT_FALSE(IsInHand(seats, 37));
    seats[0].CardCount = -4;
    EXPECT_FALSE(IsInHand(seats, 10));
}

// Only seats[0] is searched, so a card held in seats[1] is not in the hand.
TEST(SeatRecord, OtherSeatsDoNotCount) {
    Seats seats{};
    seats[1].CardCount = 1;
    seats[1].Cards[0].Ind = 5;
    EXPECT_FALSE(IsInHand(seats, 5));
}

} // namespace
} // namespace corvana
