/*
 * Checks the picture-id tables InitImageRes builds for the full scale 1.0 and the small scale
 * 0.78125 that small screens get. At 1.0 card ids are their own index across three filled ranges,
 * while the small set renumbers them. The toolbar table shares its first entries between the
 * scales and differs after them. The reconnect, operation, head, ready and finish tables are the
 * same at both scales.
 */
#include "state/image_res_tables.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// The scale the Geometry start-up cases give 800x600 and 1024x600 screens.
constexpr double kSmallScale = 0.78125;

TEST(InitImageRes, LargeCardsAreNumberedByTheirIndex) {
    const ImageResTables tables = InitImageRes(1.0);
    for (int n = 0; n < 64; ++n) {
        // Indexes 0 to 2, 32 to 34 and 48 to 50 stay empty.
        const bool filled = (n >= 3 && n <= 31) || (n >= 35 && n <= 47) || (n >= 51 && n <= 63);
        EXPECT_EQ(tables.CardPicId[n], filled ? QString::number(n) : QString()) << n;
    }
}

TEST(InitImageRes, SmallCardsRunAceTwoThreeToKingAndBorrowTheLargeBack) {
    const ImageResTables tables = InitImageRes(kSmallScale);
    const struct {
        int index;
        const char* id;
    } cases[] = {
        {3, "303"}, {13, "313"}, {14, "301"}, {15, "302"}, {16, "353"}, {17, "354"},
        {18, "18"}, {19, "316"}, {30, "314"}, {46, "327"}, {63, "341"}, {51, "342"},
        {0, ""},    {32, ""},    {34, ""},    {48, ""},    {50, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables.CardPicId[c.index], QString::fromLatin1(c.id)) << c.index;
}

TEST(InitImageRes, ToolbarSendButtonIsSharedByBothScales) {
    const ImageResTables large = InitImageRes(1.0);
    const ImageResTables small = InitImageRes(kSmallScale);
    EXPECT_EQ(large.AnNiuPicId[0], "150");
    EXPECT_EQ(large.AnNiuPicId[19], "169");
    EXPECT_EQ(small.AnNiuPicId[1], "151");
    EXPECT_EQ(small.AnNiuPicId[2], "283");
    EXPECT_EQ(small.AnNiuPicId[19], "300");
}

TEST(InitImageRes, OtherTablesAreTheSameAtBothScales) {
    for (const double scale : {1.0, kSmallScale}) {
        const ImageResTables tables = InitImageRes(scale);
        EXPECT_EQ(tables.ReconnectPicId[0], "170");
        EXPECT_EQ(tables.ReconnectPicId[7], "177");
        EXPECT_EQ(tables.OperationPicId[5], "183");
        EXPECT_EQ(tables.OperationPicId[14], "192");
        EXPECT_EQ(tables.HeadPicId[19], "259");
        EXPECT_EQ(tables.ReadyPicId[2], "282");
        EXPECT_EQ(tables.ReadyPicId[3], "280");
        EXPECT_EQ(tables.FinishPicId[0], "360");
        EXPECT_EQ(tables.FinishPicId[2], "362");
    }
}

TEST(InitImageRes, OnlyExactlyOneChoosesTheLargeSet) {
    // Even a scale a hair above 1.0 picks the small set, so only exactly 1.0 picks the large one.
    EXPECT_EQ(InitImageRes(1.0000001).CardPicId[16], "353");
    EXPECT_EQ(InitImageRes(1.0).CardPicId[16], "16");
}

} // namespace
} // namespace corvana
