/*
 * Checks the two hand orderings and their helpers. Each table row gives a hand and its expected
 * names after SortHandByPoints and after SortHandByCount. Single tests check that sorting leaves
 * the Ind field in place, that empty or shorter spans are sorted only within themselves, the
 * points key, and that OrderByFaceDescending keeps ties in input order.
 */
#include "card_notation.h"
#include "rules/hand_order.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_cards::Cards;
using testing_cards::Hand;
using testing_cards::Names;

struct SortCase {
    const char* hand;
    const char* byPoints;
    const char* byCount;
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << '"' << c.hand << '"';
}

class HandOrderTest : public testing::TestWithParam<SortCase> {};

TEST_P(HandOrderTest, PointsOrder) {
    std::vector<CardSlot> hand = Hand(GetParam().hand);
    SortHandByPoints(hand);
    EXPECT_EQ(Names(hand), GetParam().byPoints);
}

TEST_P(HandOrderTest, CountOrder) {
    std::vector<CardSlot> hand = Hand(GetParam().hand);
    SortHandByCount(hand);
    EXPECT_EQ(Names(hand), GetParam().byCount);
}

// In the first row, sorting by points puts the king, both tens and the five first, then the rest
// by face. Sorting by count puts the pair of tens first, then the singles by face with BJ highest.
// Equal faces fall spades, hearts, clubs, diamonds, as 5s 5h 5d shows.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandOrderTest,
    testing::Values(SortCase{"Ks 3d 10h 5c As BJ 10d", "Ks 10h 10d 5c BJ As 3d",
                             "10h 10d BJ As Ks 5c 3d"},
                    SortCase{"7s 7h 7d Qs Qh Ad", "Ad Qs Qh 7s 7h 7d", "7s 7h 7d Qs Qh Ad"},
                    SortCase{"8s 9d 8h 9c", "9c 9d 8s 8h", "9c 9d 8s 8h"},
                    SortCase{"3d 5d Kd 10d 2c SJ", "Kd 10d 5d SJ 2c 3d", "SJ 2c Kd 10d 5d 3d"},
                    SortCase{"Qd Qc Qh 5s 5h 5d", "5s 5h 5d Qh Qc Qd", "Qh Qc Qd 5s 5h 5d"}));

// After sorting, each slot's Ind must read 100 plus its position, so the sort moves Value and
// leaves Ind with its slot.
TEST(HandOrder, SortMovesValuesAndKeepsControls) {
    std::vector<CardSlot> hand = Hand("3d Ks 5c");
    SortHandByPoints(hand);
    EXPECT_EQ(Names(hand), "Ks 5c 3d");
    for (std::size_t i = 0; i < hand.size(); ++i)
        EXPECT_EQ(hand[i].Ind, 100 + static_cast<int>(i));
}

// 3d Ks is in neither order, so any write through the zero-length spans would show.
TEST(HandOrder, EmptyListIsLeftAlone) {
    std::vector<CardSlot> hand = Hand("3d Ks");
    SortHandByCount(std::span(hand).first(0));
    SortHandByPoints(std::span(hand).first(0));
    EXPECT_EQ(Names(hand), "3d Ks");
}

// Only the first two slots are sorted, so Ks stays third even though it would lead by points.
TEST(HandOrder, OnlyTheGivenEntriesAreOrdered) {
    std::vector<CardSlot> hand = Hand("3d 4d Ks");
    SortHandByPoints(std::span(hand).first(2));
    EXPECT_EQ(Names(hand), "4d 3d Ks");
}

TEST(HandOrder, PointsKeyRanksKingsTensFivesFirst) {
    EXPECT_EQ(PointsSortKey(MakeCardCode(kFaceKing, kSpades)), 3000 + 138);
    EXPECT_EQ(PointsSortKey(MakeCardCode(kFaceTen, kDiamonds)), 2000 + 101);
    EXPECT_EQ(PointsSortKey(MakeCardCode(kFaceFive, kHearts)), 1000 + 54);
    EXPECT_EQ(PointsSortKey(MakeCardCode(kFaceBigJoker, kDiamonds)), 171);
}

// 9c stays before 9s, although the hand sorts put spades first among equal faces, because this
// order compares faces only and keeps the input order for ties.
TEST(OrderByFaceDescending, KeepsEqualFacesInGivenOrder) {
    std::vector<CardCode> cards = Cards("5h 9c 5d 9s 5s");
    OrderByFaceDescending(cards);
    EXPECT_EQ(testing_cards::Names(cards), "9c 9s 5h 5d 5s");
}

} // namespace
} // namespace corvana
