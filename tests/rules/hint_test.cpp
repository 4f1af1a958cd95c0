/*
 * Checks FindHint, which takes the hand slots and the last play's type and cards. It returns a
 * Hint that either sets NothingBeats with no cards, meaning a pass, or lists hand positions to
 * raise. The table turns those positions back into card names in pick order and compares them with
 * the expected pick. Separate tests cover which duplicate copy is picked, a last play too long to
 * match giving neither pick nor pass, and a found long straight passing CanBeat.
 */
#include "card_notation.h"
#include "rules/hint.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_cards::Cards;
using testing_cards::Hand;
using testing_cards::Names;

// Rows are compared with this by content, not by pointer, so any equal literal in a row marks a
// pass.
constexpr const char* kPass = "pass";

struct HintCase {
    const char* name;
    const char* hand;
    PaiType lastType;
    const char* lastCards; // in the order the play message gave them
    const char* raise;     // the cards raised, in pick order, or kPass
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class FindHintTest : public testing::TestWithParam<HintCase> {};

TEST_P(FindHintTest, Advises) {
    const std::vector<CardSlot> hand = Hand(GetParam().hand);
    const Hint hint = FindHint(hand, GetParam().lastType, Cards(GetParam().lastCards));
    // Wrapping raise in std::string makes this a text comparison; comparing the two const char*
    // would compare addresses.
    if (std::string(GetParam().raise) == kPass) {
        // A pass needs both the flag and an empty pick, while any row with a pick must leave the
        // flag clear.
        EXPECT_TRUE(hint.NothingBeats);
        EXPECT_TRUE(hint.CardsToRaise.empty());
        return;
    }
    EXPECT_FALSE(hint.NothingBeats);
    std::vector<CardCode> raised;
    // at() throws on a position outside the hand, so a bad index fails the test instead of reading
    // past the vector.
    for (int position : hint.CardsToRaise)
        raised.push_back(hand.at(position).Value);
    EXPECT_EQ(Names(raised), GetParam().raise);
}

// In SinglePrefersLoneFace, the 9 beats the 8 but is held twice, so the lone Jh is offered.
// SingleBreaksLowestGroup has no lone face and takes 9d, diamonds first. PairFallsBackToTriple has
// no face held exactly twice, so the 7 triple is offered as a bomb. StraightLowFirstCard and
// StraightHighFirstCard agree whichever end the last straight was listed from.
// StraightEqualDoesNotBeat only finds 5 6 7, whose top face merely equals the 7.
INSTANTIATE_TEST_SUITE_P(
    Hands, FindHintTest,
    testing::Values(
        // Singles: a face held once first, else the lowest face that beats, in suit order.
        HintCase{"SinglePrefersLoneFace", "9d 9c Jh Qs Qd", pai::kSingle, "8d", "Jh"},
        HintCase{"SingleBreaksLowestGroup", "9c 9d Qs Qh", pai::kSingle, "8d", "9d"},
        HintCase{"SingleTwoAboveAce", "Kd Kc 2h BJ", pai::kSingle, "Ad", "2h"},
        HintCase{"SingleTwoInSuitOrder", "Kd Kc 2h 2c", pai::kSingle, "Ad", "2c"},
        HintCase{"SingleJoker", "Kd Kc SJ", pai::kSingle, "2d", "SJ"},
        // Pairs only from faces held exactly twice; else the weakest bomb.
        HintCase{"PairSkipsTriple", "7d 7c 7h 8s 8h", pai::kPair, "6d 6c", "8h 8s"},
        HintCase{"PairFallsBackToTriple", "7d 7c 7h", pai::kPair, "6d 6c", "7d 7c 7h"},
        HintCase{"PairBothCopiesOfOneSuit", "9h 9h Kd", pai::kPair, "6d 6c", "9h 9h"},
        // Straights: the highest face decides, as when the play is judged.
        HintCase{"StraightLowFirstCard", "6d 7c 8h", pai::kStraight, "5d 6c 7h", "6d 7c 8h"},
        HintCase{"StraightHighFirstCard", "6d 7c 8h", pai::kStraight, "7h 6c 5d", "6d 7c 8h"},
        HintCase{"StraightLowestThatBeats", "5s 6d 7c 8h", pai::kStraight, "7h 6c 5d", "6d 7c 8h"},
        HintCase{"StraightEqualDoesNotBeat", "5s 6d 7c Kh", pai::kStraight, "7h 6c 5d", kPass},
        HintCase{"StraightBreaksGroups", "9d 9c 10h 10s Jd Jc", pai::kStraight, "10h 9c 8d",
                 "9d 10h Jd"},
        HintCase{"StraightNotThroughTheTwo", "Kd Ad 2d", pai::kStraight, "Kh Qc Jd", kPass},
        HintCase{"StraightFallsBackToBomb", "6d 7c 9h 4d 4c 4h 4s", pai::kStraight, "7h 6c 5d",
                 "4d 4c 4h 4s"},
        // Pair runs: the same rule on the highest pair.
        HintCase{"PairRunHighFirstCard", "7d 7c 8d 8c 9h 9s", pai::kPairRun, "8h 8s 7h 7s 6d 6c",
                 "7d 7c 8d 8c 9h 9s"},
        HintCase{"PairRunTakesFromTriples", "9d 9c 9h 10d 10c Jd Jc", pai::kPairRun,
                 "10h 10s 9s 9h 8d 8c", "9d 9c 10d 10c Jd Jc"},
        HintCase{"PairRunNoneBeats", "7d 7c 8d 8c", pai::kPairRun, "9h 9s 8h 8s", kPass},
        // Equal-face bombs: exactly that many, above the last face only for the same bomb.
        HintCase{"TripleAbove", "10d 10c 10h Qd Qc Qh Qs", pai::kThreeOfAKind, "9d 9c 9h",
                 "10d 10c 10h"},
        HintCase{"TripleFallsBackToFour", "8d 8c 8h Qd Qc Qh Qs", pai::kThreeOfAKind, "9d 9c 9h",
                 "Qd Qc Qh Qs"},
        HintCase{"FourNeverOfferedAsThree", "7d 7c 7h 7s", pai::kThreeOfAKind, "5d 5c 5h",
                 "7d 7c 7h 7s"},
        HintCase{"BiggerBombAnyFace", "3d 3c 3h 3s 3d", pai::kFourOfAKind, "Ad Ac Ah As",
                 "3d 3d 3c 3h 3s"},
        // 5-10-K after the fours; five, ten, king in suit order.
        HintCase{"MixedFiveTenKing", "Ks 10h 5c", pai::kFourOfAKind, "Kd Kc Kh Ks", "5c 10h Ks"},
        HintCase{"MixedNeverOnMixed", "Ks 10h 5c", pai::kMixedFiveTenKing, "Kd 10c 5h", kPass},
        HintCase{"SuitedOnMixed", "Kh 10h 5h", pai::kMixedFiveTenKing, "Kd 10c 5h", "5h 10h Kh"},
        HintCase{"NextSuitUp", "Kd 10d 5d Kc 10c 5c", pai::kDiamondsFiveTenKing, "Kd 10d 5d",
                 "5c 10c Kc"},
        HintCase{"MixedPickMayBeOneSuit", "Kd 10d 5d", pai::kFourOfAKind, "Kd Kc Kh Ks",
                 "5d 10d Kd"},
        // Jokers between the seven and the eight of a kind.
        HintCase{"SmallJokersOnSeven", "SJ SJ", pai::kSevenOfAKind, "3d 3c 3h 3s 3d 3c 3h",
                 "SJ SJ"},
        HintCase{"MixedJokersOnSmallJokers", "SJ BJ", pai::kSmallJokerPair, "SJ SJ", "SJ BJ"},
        HintCase{"MixedJokersNeverOnThemselves", "SJ BJ", pai::kMixedJokerPair, "BJ SJ", kPass},
        HintCase{"BigJokers", "BJ BJ", pai::kMixedJokerPair, "BJ SJ", "BJ BJ"},
        HintCase{"EightOnBigJokers", "4d 4c 4h 4s 4d 4c 4h 4s", pai::kBigJokerPair, "BJ BJ",
                 "4d 4d 4c 4c 4h 4h 4s 4s"},
        HintCase{"HigherEightOnly", "3d 3c 3h 3s 3d 3c 3h 3s", pai::kEightOfAKind,
                 "4d 4c 4h 4s 4d 4c 4h 4s", kPass},
        // Nothing beats, or nothing to beat: the caller passes.
        HintCase{"NothingBeats", "3d 4c 5h", pai::kSingle, "BJ", kPass},
        HintCase{"LeadIsNotAHintTurn", "3d 4c 5h", pai::kNone, "", kPass},
        HintCase{"UnknownType", "3d 4c 5h", 19, "3c", kPass}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// The hand holds two identical 9d, and the pick is position 3, the later copy, not position 0.
TEST(FindHint, FirstCopyIsTheOneNearerTheEndOfTheHand) {
    const std::vector<CardSlot> hand = Hand("9d 3c 4c 9d");
    const Hint hint = FindHint(hand, pai::kSingle, Cards("8c"));
    EXPECT_EQ(hint.CardsToRaise, std::vector<int>{3});
}

// The hand holds four 4s, which beat a straight in StraightFallsBackToBomb. Yet a thirteen-card
// last play gets an empty Hint with NothingBeats clear: neither a pick nor a pass.
TEST(FindHint, OverlongRunGivesNoAdviceAndNoPass) {
    const std::vector<CardSlot> hand = Hand("3d 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd Ad 4c 4h 4s 4d");
    const std::vector<CardCode> thirteen = Cards("Ad Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d 3c");
    Hint hint = FindHint(hand, pai::kStraight, thirteen);
    EXPECT_FALSE(hint.NothingBeats);
    EXPECT_TRUE(hint.CardsToRaise.empty());

    // Doubling the thirteen gives 26 cards, more than the 24 of the largest legal set, and this is
    // checked as a pair run.
    std::vector<CardCode> thirteenPairs = thirteen;
    thirteenPairs.insert(thirteenPairs.end(), thirteen.begin(), thirteen.end());
    hint = FindHint(hand, pai::kPairRun, thirteenPairs);
    EXPECT_FALSE(hint.NothingBeats);
    EXPECT_TRUE(hint.CardsToRaise.empty());
}

TEST(FindHint, RaisedCardsBeatTheLastPlay) {
    // The longest legal straight is found whole when the hand holds a higher one.
    const std::vector<CardSlot> hand = Hand("Ad Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3c Kc");
    const std::vector<CardCode> last = Cards("Kh Qh Jh 10h 9h 8h 7h 6h 5h 4h 3h");
    const Hint hint = FindHint(hand, pai::kStraight, last);
    // Ad down to 4d is the one eleven-card straight in this hand with a top face above the king,
    // so all eleven are picked.
    EXPECT_EQ(hint.CardsToRaise.size(), 11u);
    std::vector<CardCode> raised;
    for (int position : hint.CardsToRaise)
        raised.push_back(hand[position].Value);
    // CardsToRaise comes in pick order, while the classifier is given cards highest face first, so
    // the cards are sorted before GetPaiType.
    std::sort(raised.begin(), raised.end(),
              [](CardCode a, CardCode b) { return CardFace(a) > CardFace(b); });
    EXPECT_TRUE(CanBeat(raised, GetPaiType(raised), last, pai::kStraight));
}

} // namespace
} // namespace corvana
