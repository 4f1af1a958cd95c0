/*
 * Checks the bookkeeping of big plays. NextHandMultiplier folds a played type into a running
 * multiplier. LogBigCombination appends type and seat pairs to a fixed slot array that keeps a
 * count. FaceDownHandPicture and BombBubblePicture map a seat with a card count or type to a
 * picture number, or 0.
 */
#include "rules/played_marks.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace corvana {
namespace {

// Each eight of a kind quadruples the multiplier: 1 to 4 to 16.
TEST(Multiplier, TwoEightsAlikeGiveSixteen) {
    double multiplier = 1.0;
    multiplier = NextHandMultiplier(multiplier, pai::kEightOfAKind);
    multiplier = NextHandMultiplier(multiplier, pai::kEightOfAKind);
    EXPECT_EQ(multiplier, 16.0);
}

TEST(Multiplier, MixedFiveTenKingThenSixAlikeGiveFour) {
    EXPECT_EQ(NextHandMultiplier(NextHandMultiplier(1.0, pai::kMixedFiveTenKing), pai::kSixOfAKind),
              4.0);
}

// Starting from 1.0, the factor is 1 from kNone through five of a kind, 4 for types 10 to 13 and
// 18, and 2 for the rest.
TEST(Multiplier, ByType) {
    for (PaiType type = pai::kNone; type <= pai::kEightOfAKind; ++type) {
        SCOPED_TRACE(type);
        const double expected = type <= pai::kFiveOfAKind                  ? 1.0
                                : (type >= 10 && type <= 13) || type == 18 ? 4.0
                                                                           : 2.0;
        EXPECT_EQ(NextHandMultiplier(1.0, type), expected);
    }
}

// The first call writes 18 and seat 3 to slots 0 and 1, the second writes 8 and 0 to slots 2 and
// 3, and slot 61 counts the entries. After forty more calls the count stops at kBombLogEntries,
// the last pair sits in slots 58 and 59, and slot 60 stays zero.
TEST(BombLog, FillsInOrderAndStopsWhenFull) {
    std::array<std::int16_t, kBombLogSlots> log{};
    LogBigCombination(log, pai::kEightOfAKind, 3);
    LogBigCombination(log, pai::kMixedFiveTenKing, 0);
    EXPECT_EQ(log[0], 18);
    EXPECT_EQ(log[1], 3);
    EXPECT_EQ(log[2], 8);
    EXPECT_EQ(log[3], 0);
    EXPECT_EQ(log[61], 2);
    for (int i = 0; i < 40; ++i)
        LogBigCombination(log, pai::kSixOfAKind, 1);
    EXPECT_EQ(log[61], kBombLogEntries);
    EXPECT_EQ(log[58], 9);
    EXPECT_EQ(log[59], 1);
    EXPECT_EQ(log[60], 0) << "the slot before the count stays free";
}

// A ten-slot array is shorter than kBombLogSlots, so the call leaves it all zero.
TEST(BombLog, IgnoresALogShorterThanItsSlots) {
    std::array<std::int16_t, 10> shortLog{};
    LogBigCombination(shortLog, pai::kSixOfAKind, 1);
    EXPECT_EQ(shortLog, (std::array<std::int16_t, 10>{}));
}

struct FanCase {
    int seat;
    int count;
    int picture;
};

class FaceDownFan : public testing::TestWithParam<FanCase> {};

TEST_P(FaceDownFan, PicksByCount) {
    EXPECT_EQ(FaceDownHandPicture(GetParam().seat, GetParam().count), GetParam().picture);
}

// Seat 1 steps one picture per card from 400 for 1 to 8 cards, holds 408 for 9 to 17 and 409 for
// 18 to 27, and gives 0 at 0 or 28 cards. Seat 3 follows the same steps from 410, while seat 2,
// from 420, reaches its shared picture one card earlier. Seats 0 and 4 and a count of -1 give 0.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FaceDownFan,
    testing::Values(FanCase{1, 0, 0}, FanCase{1, 1, 400}, FanCase{1, 8, 407}, FanCase{1, 9, 408},
                    FanCase{1, 17, 408}, FanCase{1, 18, 409}, FanCase{1, 27, 409},
                    FanCase{1, 28, 0}, FanCase{2, 1, 420}, FanCase{2, 7, 426}, FanCase{2, 8, 427},
                    FanCase{2, 17, 427}, FanCase{2, 18, 428}, FanCase{3, 1, 410},
                    FanCase{3, 8, 417}, FanCase{3, 9, 418}, FanCase{3, 17, 418},
                    FanCase{3, 18, 419}, FanCase{0, 5, 0}, FanCase{4, 5, 0}, FanCase{2, -1, 0}),
    [](const auto& info) {
        // Adding 1 to count keeps the -1 row's name free of a minus sign, which test names may not
        // contain.
        return "seat" + std::to_string(info.param.seat) + "_count" +
               std::to_string(info.param.count + 1);
    });

// Each seat has its own pictures: 218 and 219 for seat 1, 222 and 223 for seat 2, 226 and 227 for
// seat 3. A pair run or seat 0 gives 0.
TEST(BombBubble, ByTypeAndSeat) {
    EXPECT_EQ(BombBubblePicture(1, pai::kThreeOfAKind), 219);
    EXPECT_EQ(BombBubblePicture(2, pai::kSevenOfAKind), 223);
    EXPECT_EQ(BombBubblePicture(3, pai::kSpadesFiveTenKing), 227);
    EXPECT_EQ(BombBubblePicture(1, pai::kSmallJokerPair), 218);
    EXPECT_EQ(BombBubblePicture(2, pai::kEightOfAKind), 222);
    EXPECT_EQ(BombBubblePicture(3, pai::kBigJokerPair), 226);
    EXPECT_EQ(BombBubblePicture(1, pai::kPairRun), 0);
    EXPECT_EQ(BombBubblePicture(0, pai::kEightOfAKind), 0);
}

} // namespace
} // namespace corvana
