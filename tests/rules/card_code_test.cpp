/*
 * Tests the card code and the bit helpers it relies on. A CardCode packs the id in the top byte,
 * the face in byte 1 and the suit bit in byte 0, while byte 2 is left alone. The picture index,
 * the double deck, BitToIndex and Pow2 are each checked against worked values.
 */
#include "card_notation.h"
#include "rules/bit_index.h"
#include "rules/card_code.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

namespace corvana {
namespace {

using testing_cards::ParseCard;

TEST(CardCode, FieldsAreTheCodeBytes) {
    const CardCode code = MakeCardCode(kFaceKing, kSpades, 107);
    // 107 * 2^24 puts the id in the top byte, 13 * 256 the king in byte 1, and 8 the spade bit in
    // byte 0.
    EXPECT_EQ(code, 107 * 16777216 + 13 * 256 + 8);
    EXPECT_EQ(CardFace(code), kFaceKing);
    EXPECT_EQ(CardSuit(code), kSpades);
    EXPECT_EQ(CardId(code), 107);
    // Byte 2 is the server's and is ignored by every field.
    EXPECT_EQ(CardFace(code | 0x00FF0000), kFaceKing);
}

struct PicCase {
    const char* card;
    int index;
};

void PrintTo(const PicCase& c, std::ostream* os) {
    *os << c.card;
}

class CardPicIndexTest : public testing::TestWithParam<PicCase> {};

// The index is BitToIndex(suit) * 16 + face. Ks is 3 * 16 + 13 = 61, Ah is 2 * 16 + 14 = 46, 3c is
// 16 + 3 = 19, and 2d is 0 + 15. The jokers, parsed as diamonds, give 16 and 17.
TEST_P(CardPicIndexTest, SuitBlockOfSixteenPlusFace) {
    EXPECT_EQ(CardPicIndex(ParseCard(GetParam().card, 0)), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardPicIndexTest,
                         testing::Values(PicCase{"Ks", 61}, PicCase{"2d", 15}, PicCase{"BJ", 17},
                                         PicCase{"SJ", 16}, PicCase{"3c", 19}, PicCase{"Ah", 46}));

TEST(CardCode, JokerWithAnotherSuitLeavesTheJokerIndexes) {
    // The picture routine refuses such an index; here it only has to come out as computed.
    EXPECT_EQ(CardPicIndex(MakeCardCode(kFaceSmallJoker, kClubs)), 32);
}

// 108 = 2 * (52 + 2): 54 distinct face and suit pairs, each present twice, and every id different.
TEST(CardCode, DoubleDeckHoldsEveryCardTwiceWithDistinctIds) {
    const std::vector<CardCode> deck = DoubleDeck();
    ASSERT_EQ(deck.size(), 108u);
    std::map<std::pair<int, int>, int> copies;
    std::set<int> ids;
    for (CardCode code : deck) {
        ++copies[{CardFace(code), CardSuit(code)}];
        ids.insert(CardId(code));
    }
    EXPECT_EQ(ids.size(), 108u);
    EXPECT_EQ(copies.size(), 13u * 4u + 2u);
    for (const auto& [card, count] : copies)
        EXPECT_EQ(count, 2) << card.first << "/" << card.second;
}

struct BitCase {
    int mask;
    int index;
};

void PrintTo(const BitCase& c, std::ostream* os) {
    *os << "mask " << c.mask;
}

class BitToIndexTest : public testing::TestWithParam<BitCase> {};

// Halves until the value is 1 or less: 12 goes 6, 3, 1, giving 3, and 5 goes 2, 1, giving 2. 32767
// takes 14 halvings, and 0 or a negative mask gives 0.
TEST_P(BitToIndexTest, HalvingsUntilOneOrLess) {
    EXPECT_EQ(BitToIndex(GetParam().mask), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Masks, BitToIndexTest,
                         testing::Values(BitCase{1, 0}, BitCase{2, 1}, BitCase{4, 2}, BitCase{8, 3},
                                         BitCase{0, 0}, BitCase{-8, 0}, BitCase{12, 3},
                                         BitCase{3, 1}, BitCase{5, 2}, BitCase{15, 3},
                                         BitCase{32767, 14}));

// Negative exponents give 1, like 0. Pow2 and BitToIndex undo each other for the four seat bits.
TEST(Pow2, DoublesOneNTimes) {
    EXPECT_EQ(Pow2(0), 1);
    EXPECT_EQ(Pow2(-3), 1);
    EXPECT_EQ(Pow2(3), 8);
    EXPECT_EQ(Pow2(14), 16384);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(BitToIndex(Pow2(seat)), seat);
}

TEST(Pow2, ExponentBeyondSixteenBitsIsRefused) {
    // 2^14 = 16384 is accepted, while 2^15 = 32768 throws std::out_of_range.
    EXPECT_THROW(Pow2(15), std::out_of_range);
}

} // namespace
} // namespace corvana
