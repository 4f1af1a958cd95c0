/*
 * Checks the play rules. GetPaiType classifies card sets, listed highest face first, over a table
 * of shapes, and its record overload writes into a PlayRecord. CanBeat is tested on a table of
 * pairs that are first classified themselves, and on its edge cases of a missing or out-of-range
 * last type and empty plays. BigCombinationLabel is checked for its texts.
 */
#include "card_notation.h"
#include "rules/pai_type.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_cards::Cards;

struct TypeCase {
    const char* cards; // highest face first, as the classifier is given them
    PaiType type;
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << '"' << c.cards << '"';
}

class GetPaiTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(GetPaiTypeTest, Classifies) {
    EXPECT_EQ(GetPaiType(Cards(GetParam().cards)), GetParam().type);
}

// A joker pair plus one extra joker of either kind is still the mixed pair, but four jokers are
// nothing. The twelve-card straight from the ace down to 3 is valid, while adding 3c repeats a
// face and gives nothing. Two pairs alone are not a pair run, an odd count of cards is nothing,
// and the largest set is twelve pairs, 24 cards.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GetPaiTypeTest,
    testing::Values(
        // Nothing, singles, pairs.
        TypeCase{"", pai::kNone}, TypeCase{"3d", pai::kSingle}, TypeCase{"BJ", pai::kSingle},
        TypeCase{"7d 7c", pai::kPair}, TypeCase{"2d 2s", pai::kPair}, TypeCase{"8d 7d", pai::kNone},
        TypeCase{"SJ 2d", pai::kNone}, TypeCase{"SJ SJ", pai::kSmallJokerPair},
        TypeCase{"BJ SJ", pai::kMixedJokerPair}, TypeCase{"BJ BJ", pai::kBigJokerPair},
        TypeCase{"BJ SJ SJ", pai::kMixedJokerPair}, TypeCase{"BJ BJ SJ", pai::kMixedJokerPair},
        TypeCase{"BJ BJ SJ SJ", pai::kNone},
        // Straights: up to the ace, never through the two.
        TypeCase{"5d 4c 3h", pai::kStraight}, TypeCase{"Ad Kc Qh", pai::kStraight},
        TypeCase{"2d Ad Kd", pai::kNone}, TypeCase{"2d Ad 3d", pai::kNone},
        TypeCase{"Ad 3d 2d", pai::kNone}, TypeCase{"3d 2d Ad", pai::kNone},
        TypeCase{"8d 7c 6h 5s", pai::kStraight}, TypeCase{"2d Ad Kd Qd", pai::kNone},
        TypeCase{"9d 8c 7h 6s 5d", pai::kStraight},
        TypeCase{"Kd Qc Jh 10s 9d 8d 7d", pai::kStraight},
        TypeCase{"Jd 10d 9d 8d 7d 6d 5d 4d 3d", pai::kStraight},
        TypeCase{"Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d", pai::kStraight},
        TypeCase{"Ad Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d", pai::kStraight},
        TypeCase{"Ad Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d 3c", pai::kNone},
        TypeCase{"Jd 10d 9d 8d 7d 6d 5d 4d 4c", pai::kNone},
        // 5-10-K: mixed unless all one suit; K Q J stays a straight.
        TypeCase{"Ks 10s 5s", pai::kSpadesFiveTenKing},
        TypeCase{"Kh 10h 5h", pai::kHeartsFiveTenKing},
        TypeCase{"Kc 10c 5c", pai::kClubsFiveTenKing},
        TypeCase{"Kd 10d 5d", pai::kDiamondsFiveTenKing},
        TypeCase{"Ks 10h 5s", pai::kMixedFiveTenKing}, TypeCase{"Ks Qs Js", pai::kStraight},
        TypeCase{"Ks 10s 6s", pai::kNone},
        // Equal faces, any face for three of a kind.
        TypeCase{"9d 9c 9h", pai::kThreeOfAKind}, TypeCase{"2d 2c 2h", pai::kThreeOfAKind},
        TypeCase{"9d 9c 9h 8d", pai::kNone}, TypeCase{"3d 3c 3h 3s", pai::kFourOfAKind},
        TypeCase{"3d 3c 3h 3s 3d", pai::kFiveOfAKind},
        TypeCase{"3d 3c 3h 3s 3d 3c", pai::kSixOfAKind},
        TypeCase{"3d 3c 3h 3s 3d 3c 3h", pai::kSevenOfAKind},
        TypeCase{"9d 9c 9h 9s 9d 9c 9h 9s", pai::kEightOfAKind},
        TypeCase{"8d 8c 8h 8s 8d 7c", pai::kNone},
        // Pair runs: no two pairs, no run through the two.
        TypeCase{"9d 9c 8d 8c", pai::kNone}, TypeCase{"9d 9c 8d 8c 7d 7c", pai::kPairRun},
        TypeCase{"Ad Ac Kd Kc Qd Qc", pai::kPairRun}, TypeCase{"2d 2c Ad Ac Kd Kc", pai::kNone},
        TypeCase{"9d 9c 8d 8c 7d 7c 6d 6c", pai::kPairRun},
        TypeCase{"9d 9c 8d 8c 7d 7c 6d 6c 5d 5c", pai::kPairRun},
        TypeCase{"Ad Ac Kd Kc Qd Qc Jd Jc 10d 10c 9d 9c", pai::kPairRun},
        TypeCase{"9d 9c 8d 8c 7d 7c 6d 6c 5d 5c 4d 4c 3d 3c", pai::kPairRun},
        TypeCase{"9d 9c 8d 8c 7d 7c 6d 6c 5d 5c 4d 4c 3d", pai::kNone},
        TypeCase{"9d 9c 8d 8c 6d 6c", pai::kNone},
        // The pair-run test counts neighbours only, so these pass too.
        TypeCase{"7d 7c 7h 6d 5d 5c", pai::kPairRun}, TypeCase{"7d 6c 6h 5d 5c 5h", pai::kPairRun},
        // Twelve pairs from ace down to 3 is the largest set; 25 cards are nothing.
        TypeCase{"Ad Ac Kd Kc Qd Qc Jd Jc 10d 10c 9d 9c 8d 8c 7d 7c 6d 6c 5d 5c 4d 4c 3d 3c",
                 pai::kPairRun},
        TypeCase{"Ad Ac Kd Kc Qd Qc Jd Jc 10d 10c 9d 9c 8d 8c 7d 7c 6d 6c 5d 5c 4d 4c 3d 3c 3h",
                 pai::kNone}));

// fill(-7) marks every entry so any write shows. A valid pair puts its type in entry 0 and its
// cards from entry 5 on, in the given order, and entry 7, just past the two cards, stays -7.
TEST(GetPaiType, RecordsTheTypeAndTheCards) {
    PlayRecord record{};
    record.fill(-7);
    const std::vector<CardCode> pair = Cards("8h 8d");
    EXPECT_EQ(GetPaiType(pair, record), pai::kPair);
    EXPECT_EQ(record[0], pai::kPair);
    EXPECT_EQ(record[5], pair[0]);
    EXPECT_EQ(record[6], pair[1]);
    EXPECT_EQ(record[7], -7);
    // Entries 1 to 4 are not the record's.
    EXPECT_EQ(record[1], -7);
}

// The earlier pair fills the record. The invalid set then changes only entry 0 to kNone, so the
// card entries still hold 8h 8d and only entry 0 tells that they no longer apply.
TEST(GetPaiType, InvalidSetRecordsOnlyTheType) {
    PlayRecord record{};
    GetPaiType(Cards("8h 8d"), record);
    const PlayRecord before = record;
    EXPECT_EQ(GetPaiType(Cards("9d 9c 8d 8c"), record), pai::kNone);
    EXPECT_EQ(record[0], pai::kNone);
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), record.begin() + 1));
}

// The 24-card pair run, the largest set, puts its last card at entry 5 + 23 = 28.
TEST(GetPaiType, LargestSetFitsTheRecord) {
    PlayRecord record{};
    const std::vector<CardCode> run =
        Cards("Ad Ac Kd Kc Qd Qc Jd Jc 10d 10c 9d 9c 8d 8c 7d 7c 6d 6c 5d 5c 4d 4c 3d 3c");
    EXPECT_EQ(GetPaiType(run, record), pai::kPairRun);
    EXPECT_EQ(record[5 + 23], run[23]);
}

struct BeatCase {
    const char* mine;
    const char* last;
    bool beats;
};

void PrintTo(const BeatCase& c, std::ostream* os) {
    *os << '"' << c.mine << "\" on \"" << c.last << '"';
}

class CanBeatTest : public testing::TestWithParam<BeatCase> {};

// Both sides go through GetPaiType, and the asserts stop on a row that is not a combination, so a
// wrong answer points at CanBeat.
TEST_P(CanBeatTest, Compares) {
    const std::vector<CardCode> mine = Cards(GetParam().mine);
    const std::vector<CardCode> last = Cards(GetParam().last);
    const PaiType myType = GetPaiType(mine);
    const PaiType lastType = GetPaiType(last);
    ASSERT_NE(myType, pai::kNone);
    ASSERT_NE(lastType, pai::kNone);
    EXPECT_EQ(CanBeat(mine, myType, last, lastType), GetParam().beats);
}

// A 9-high five-card straight beats the 8-high one of the same length, yet fails against a
// six-card straight despite its higher top face. A pair run from 10 down to 8 beats one from 9
// down to 7, but four pairs do not beat three. 3d 3c on Ad fails because a pair is not a single
// and is not a bomb. Ks 10h 5s beats five aces, and the reverse fails.
INSTANTIATE_TEST_SUITE_P(
    Plays, CanBeatTest,
    testing::Values(
        // Same type: a strictly higher face, and for runs and bombs the same size.
        BeatCase{"8d 8c", "7d 7c", true}, BeatCase{"7h 7s", "7d 7c", false},
        BeatCase{"2d", "Ad", true}, BeatCase{"BJ", "SJ", true}, BeatCase{"5d", "5c", false},
        BeatCase{"9d 8c 7h 6s 5d", "8d 7c 6h 5s 4d 3d", false},
        BeatCase{"9d 8c 7h 6s 5d", "8d 7c 6h 5s 4d", true},
        BeatCase{"8d 7c 6h 5s 4d", "9d 8c 7h 6s 5d", false},
        BeatCase{"10d 10c 9d 9c 8d 8c", "9d 9c 8d 8c 7d 7c", true},
        BeatCase{"10d 10c 9d 9c 8d 8c 7d 7c", "9d 9c 8d 8c 7d 7c", false},
        BeatCase{"4d 4c 4h 4s", "3d 3c 3h 3s", true}, BeatCase{"4d 4c 4h 4s", "4d 4c 4h 4s", false},
        // Types 5 and up beat singles, pairs and straights; pair runs beat none of them.
        BeatCase{"9d 9c 9h", "Ad", true}, BeatCase{"3d 3c 3h", "2d 2c", true},
        BeatCase{"3d 3c 3h", "Ad Kc Qh Jd 10d", true}, BeatCase{"9d 9c 8d 8c 7d 7c", "3d", false},
        BeatCase{"9d 9c 8d 8c 7d 7c", "3d 3c", false},
        BeatCase{"9d 9c 8d 8c 7d 7c", "5d 4c 3h", false}, BeatCase{"5d 4c 3h", "3d", false},
        BeatCase{"3d 3c", "Ad", false},
        // A higher type beats whatever its faces.
        BeatCase{"3d 3c 3h 3s", "Ad Ac Ah", true}, BeatCase{"3d 3c 3h", "Ad Ac Kd Kc Qd Qc", true},
        BeatCase{"Ad Ac Ah", "3d 3c 3h 3s", false}, BeatCase{"Ks 10h 5s", "Ad Ac Ah As Ad", true},
        BeatCase{"Ad Ac Ah As Ad", "Ks 10h 5s", false},
        // 5-10-K: never the same type; diamonds < clubs < hearts < spades.
        BeatCase{"Kd 10d 5d", "Ks 10h 5s", true}, BeatCase{"Ks 10h 5s", "Kc 10d 5d", false},
        BeatCase{"Kd 10d 5d", "Kd 10d 5d", false}, BeatCase{"Ks 10s 5s", "Kh 10h 5h", true},
        BeatCase{"Kh 10h 5h", "Ks 10s 5s", false}, BeatCase{"Kc 10c 5c", "Kd 10d 5d", true},
        BeatCase{"3d 3c 3h 3s 3d 3c 3h", "Ks 10s 5s", true},
        // Joker pairs rank 15 < 16 < 17, above the seven and below the eight of a kind.
        BeatCase{"SJ SJ", "Ad Ac Ah As Ad Ac Ah", true},
        BeatCase{"Ad Ac Ah As Ad Ac Ah", "SJ SJ", false}, BeatCase{"BJ SJ", "SJ SJ", true},
        BeatCase{"BJ BJ", "BJ SJ", true}, BeatCase{"BJ SJ", "BJ SJ", false},
        BeatCase{"BJ SJ SJ", "SJ SJ", true}, BeatCase{"SJ SJ", "BJ BJ", false},
        BeatCase{"3d 3c 3h 3s 3d 3c 3h 3s", "BJ BJ", true},
        BeatCase{"BJ BJ", "3d 3c 3h 3s 3d 3c 3h 3s", false},
        // Nothing but a higher eight beats an eight.
        BeatCase{"4d 4c 4h 4s 4d 4c 4h 4s", "3d 3c 3h 3s 3d 3c 3h 3s", true},
        BeatCase{"3d 3c 3h 3s 3d 3c 3h 3s", "4d 4c 4h 4s 4d 4c 4h 4s", false},
        BeatCase{"4d 4c 4h 4s 4d 4c 4h 4s", "4d 4c 4h 4s 4d 4c 4h 4s", false}));

// Even an eight of a kind beats nothing when the last type is kNone, as on a lead, or lies outside
// the known range above or below.
TEST(CanBeat, LeadingOrUnknownLastTypeNeverBeats) {
    const std::vector<CardCode> bomb = Cards("4d 4c 4h 4s 4d 4c 4h 4s");
    const std::vector<CardCode> single = Cards("3d");
    EXPECT_FALSE(CanBeat(bomb, pai::kEightOfAKind, single, pai::kNone));
    EXPECT_FALSE(CanBeat(bomb, pai::kEightOfAKind, single, 19));
    EXPECT_FALSE(CanBeat(bomb, pai::kEightOfAKind, single, -1));
}

// An empty last single counts as lowest, so 3d beats it, while an empty own play does not beat 3d.
TEST(CanBeat, EmptyLastPlayHasTheLowestFace) {
    const std::vector<CardCode> single = Cards("3d");
    EXPECT_TRUE(CanBeat(single, pai::kSingle, {}, pai::kSingle));
    EXPECT_FALSE(CanBeat({}, pai::kSingle, single, pai::kSingle));
}

// The checked big types from the mixed 5-10-K up to the eight of a kind each get a label, while
// five of a kind and the out-of-range 19 get an empty QString.
TEST(BigCombinationLabel, NamesTypesEightToEighteen) {
    EXPECT_EQ(BigCombinationLabel(pai::kMixedFiveTenKing), QString::fromUtf8("杂五十K"));
    EXPECT_EQ(BigCombinationLabel(pai::kSpadesFiveTenKing), QString::fromUtf8("黑桃五十K"));
    EXPECT_EQ(BigCombinationLabel(pai::kMixedJokerPair), QString::fromUtf8("对王"));
    EXPECT_EQ(BigCombinationLabel(pai::kEightOfAKind), QString::fromUtf8("天炸"));
    EXPECT_TRUE(BigCombinationLabel(pai::kFiveOfAKind).isEmpty());
    EXPECT_TRUE(BigCombinationLabel(19).isEmpty());
}

} // namespace
} // namespace corvana
