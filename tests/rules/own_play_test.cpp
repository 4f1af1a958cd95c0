/*
 * Checks JudgeOwnPlay, which judges the raised slots against the last play and returns the type
 * (kNone when illegal) with the cards in play order. Two echo helpers are also checked.
 * EchoConfirmsOwnPlay compares a pending sent code with an echoed count, suit and face.
 * FindEchoedCard finds the first hand slot with a given suit and face.
 */
#include "rules/card_notation.h"
#include "rules/own_play.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_cards::Cards;
using testing_cards::Hand;
using testing_cards::Names;

struct JudgeCase {
    const char* name;
    const char* raised; // in hand order
    PaiType lastType;
    const char* last; // highest face first
    PaiType expected;
    const char* order; // play order when legal
};

// In equal_faces_keep_hand_order the play comes out as 9d 9h 8s 8c 7c 7s: faces descend, but
// within a face the raised order stands, so 9d precedes 9h.
const JudgeCase kJudgeCases[] = {
    {"lead_any_valid", "3d 3c", pai::kNone, "", pai::kPair, "3d 3c"},
    {"lead_straight_sorted", "5d 7c 6h", pai::kNone, "", pai::kStraight, "7c 6h 5d"},
    {"lead_no_combination", "3d 4c", pai::kNone, "", pai::kNone, ""},
    {"pair_beats_pair", "9d 9s", pai::kPair, "8h 8c", pai::kPair, "9d 9s"},
    {"pair_below_pair", "7d 7s", pai::kPair, "8h 8c", pai::kNone, ""},
    {"single_on_pair", "Ad", pai::kPair, "8h 8c", pai::kNone, ""},
    {"bomb_on_pair", "4d 4s 4h", pai::kPair, "Ah Ac", pai::kThreeOfAKind, "4d 4s 4h"},
    {"mixed_ftk_on_four", "5d Kc 10h", pai::kFourOfAKind, "Kh Kc Ks Kd", pai::kMixedFiveTenKing,
     "Kc 10h 5d"},
    {"equal_faces_keep_hand_order", "8s 9d 7c 8c 9h 7s", pai::kNone, "", pai::kPairRun,
     "9d 9h 8s 8c 7c 7s"},
};

class JudgeOwnPlayTest : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeOwnPlayTest, DecidesAndOrders) {
    const JudgeCase& c = GetParam();
    const std::vector<CardCode> last = Cards(c.last);
    const OwnPlay play = JudgeOwnPlay(Hand(c.raised), c.lastType, last);
    EXPECT_EQ(play.type, c.expected);
    // Rows expecting kNone leave order empty, and it is not compared.
    if (c.expected != pai::kNone) {
        EXPECT_EQ(Names(play.cards), c.order);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeOwnPlayTest, testing::ValuesIn(kJudgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 25 cards are one more than the 24-card largest set, so even a lead with no last play is refused.
TEST(JudgeOwnPlay, TwentyFiveRaisedCardsAreNoPlay) {
    std::string hand;
    for (int i = 0; i < 25; ++i)
        hand += "9h ";
    EXPECT_EQ(JudgeOwnPlay(Hand(hand), pai::kNone, {}).type, pai::kNone);
}

// Confirmation needs a count of exactly one plus the sent code's suit and face; suit, face and
// count are each varied alone below.
TEST(OwnEcho, ConfirmsOnlyTheOneCardSent) {
    const CardCode sent = MakeCardCode(12, kHearts, 40);
    EXPECT_TRUE(EchoConfirmsOwnPlay(sent, 1, kHearts, 12));
    EXPECT_FALSE(EchoConfirmsOwnPlay(sent, 1, kSpades, 12));
    EXPECT_FALSE(EchoConfirmsOwnPlay(sent, 1, kHearts, 11));
    EXPECT_FALSE(EchoConfirmsOwnPlay(sent, 2, kHearts, 12)) << "a play of more cards";
    EXPECT_FALSE(EchoConfirmsOwnPlay(-1, 0, kHearts, 12)) << "no own play pending";
}

// Qh sits at both 1 and 3, and the first, 1, is returned. A miss or an empty hand gives nullopt.
TEST(OwnEcho, FindsTheFirstMatchingEntryOrNothing) {
    const std::vector<CardSlot> hand = Hand("3d Qh 9c Qh");
    EXPECT_EQ(FindEchoedCard(hand, kHearts, 12), 1);
    EXPECT_EQ(FindEchoedCard(hand, kClubs, 9), 2);
    EXPECT_EQ(FindEchoedCard(hand, kSpades, 12), std::nullopt);
    EXPECT_EQ(FindEchoedCard({}, kHearts, 12), std::nullopt);
}

} // namespace
} // namespace corvana
