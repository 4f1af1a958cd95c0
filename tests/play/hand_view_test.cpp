/*
 * Exercises the hand layout helpers directly, without packets. ShowHand fans a seat's row around
 * its anchor, SortHandByPoints lowers raised cards, and ShowCardPicture reacts to an index with no
 * picture. ClearTableView recomputes anchors and sizes from the screen scale while clearing
 * per-hand state. The last test separates the plain game-data reset from the full one, which also
 * empties the send ring.
 */
#include "play/hand_view.h"
#include "play/table_reset.h"
#include "support/table_fixture.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::TableFixture;

TEST(HandView, AFannedRowIsCentredOnTheSeatAnchor) {
    TableFixture table{test::kLargeTableScreen};
    ClearTableView(table.ctx);
    SeatRecord& top = table.state.seats[2];
    const CardCode cards[] = {MakeCardCode(13, kSpades), MakeCardCode(5, kHearts),
                              MakeCardCode(16, 1)};
    for (int i = 0; i < 3; ++i)
        top.Cards[i] = {cards[i], static_cast<std::int16_t>(i)};
    ShowHand(table.ctx, 2, 3);
    const double width = table.form.cardImage2[0].Width();
    for (int i = 0; i < 3; ++i) {
        const ImageControl& card = table.form.cardImage2[i];
        EXPECT_FALSE(card.isHidden());
        // The row starts (3 * 0.11 + 0.39) * 90 = 64.8 pixels left of the anchor, a fixed 90
        // rather than the card width. Each later card steps 0.22 card widths right, so the three
        // cards overlap.
        EXPECT_DOUBLE_EQ(card.Left(), top.AnchorX - (3 * 0.11 + 0.39) * 90 + i * 0.22 * width);
        EXPECT_DOUBLE_EQ(card.Top(), top.AnchorY);
    }
}

TEST(HandView, SortingLowersEveryRaisedCard) {
    TableFixture table{test::kLargeTableScreen};
    ClearTableView(table.ctx);
    SeatRecord& own = table.state.seats[0];
    own.CardCount = 4;
    const int faces[] = {3, 13, 10, 5};
    for (int i = 0; i < 4; ++i)
        own.Cards[i] = {MakeCardCode(faces[i], kClubs), static_cast<std::int16_t>(i)};
    table.state.view.Raised[1] = true;
    PlaceOwnCard(table.ctx, 1);
    // The raised card must sit above CardTop before sorting, so the equality checks after sorting
    // show that sorting lowered it.
    ASSERT_LT(table.form.cardImage0[1].Top(), table.state.view.CardTop);
    SortHandByPoints(table.ctx, 0, 4);
    // Faces 3, 13, 10, 5 sort with 13 first and 3 last.
    EXPECT_EQ(CardFace(own.Cards[0].Value), 13);
    EXPECT_EQ(CardFace(own.Cards[3].Value), 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(table.state.view.Raised[i]);
        EXPECT_DOUBLE_EQ(table.form.cardImage0[i].Top(), table.state.view.CardTop);
    }
}

TEST(HandView, AnIndexWithoutACardPictureHandsTheScreenBack) {
    TableFixture table{test::kLargeTableScreen};
    const QPixmap before = table.form.cardImage1[0].Picture();
    // Index 64 has no card picture. The call minimises the window and leaves the old pixmap, which
    // is compared by cacheKey because QPixmap has no equality operator.
    ShowCardPicture(table.ctx, 1, 0, 64);
    EXPECT_TRUE(table.form.isMinimized());
    EXPECT_EQ(table.form.cardImage1[0].Picture().cacheKey(), before.cacheKey());
}

TEST(HandView, ALayoutStopsQuietlyAtAMissingControl) {
    TableFixture table{test::kLargeTableScreen};
    ClearTableView(table.ctx);
    SeatRecord& own = table.state.seats[0];
    own.Cards[0] = {MakeCardCode(9, kHearts), 0};
    // Picture index 99 names no card control. The layout stops there without crashing, and the
    // card placed before it still shows.
    own.Cards[1] = {MakeCardCode(8, kHearts), 99};
    ShowHand(table.ctx, 0, 2);
    EXPECT_FALSE(table.form.cardImage0[0].isHidden());
    ShowHand(table.ctx, 0, 500); // a count beyond the hand reads no further than 27 entries
}

class ClearedTable : public testing::TestWithParam<QSize> {};

// Before clearing, the test sets a button visible, the multiplier to 8 and seat 1's count to 27,
// so each check shows ClearTableView reset it. At scale 1 the expected values are 774, 205 and
// 535, and the cards are 86 by 118.
TEST_P(ClearedTable, AnchorsRowTopAndCardSizesFollowTheScale) {
    TableFixture table{GetParam()};
    table.form.Img_3[0].show();
    table.state.view.HandMultiplier = 8;
    table.state.seats[1].CardCount = 27;
    ClearTableView(table.ctx);
    const double s = table.ScaleX();
    EXPECT_EQ(table.state.seats[3].AnchorX, qRound(774 * s));
    EXPECT_EQ(table.state.seats[2].AnchorY, qRound(205 * s));
    EXPECT_EQ(table.state.view.CardTop, qRound(535 * s));
    EXPECT_DOUBLE_EQ(table.form.cardImage0[26].Width(), 86 * s);
    EXPECT_DOUBLE_EQ(table.form.cardImage0[26].Height(), 118 * s);
    EXPECT_TRUE(table.form.Img_3[0].isHidden());
    EXPECT_EQ(table.state.view.HandMultiplier, 1.0);
    EXPECT_EQ(table.state.seats[1].CardCount, 0);
    EXPECT_FALSE(table.form.Bank.isHidden());
}

INSTANTIATE_TEST_SUITE_P(Scales, ClearedTable,
                         testing::Values(test::kLargeTableScreen, test::kSmallTableScreen));

// ResetGameData keeps the queued packet and the card values but sets indices to -1. Only
// ResetGameDataFull empties the ring.
TEST(TableReset, OnlyTheFullResetDropsQueuedPackets) {
    TableFixture table{test::kLargeTableScreen};
    QueuePacket(table.state.net.sendRing, GamePacket{});
    table.state.seats[2].Cards[4].Value = MakeCardCode(7, kSpades);
    ResetGameData(table.ctx);
    EXPECT_EQ(HeldBytes(table.state.net.sendRing), kPacketSize);
    EXPECT_EQ(table.state.seats[2].Cards[4].Ind, -1);
    EXPECT_EQ(table.state.seats[2].Cards[4].Value, MakeCardCode(7, kSpades));
    ResetGameDataFull(table.ctx);
    EXPECT_EQ(HeldBytes(table.state.net.sendRing), 0);
}

} // namespace
} // namespace corvana
