/*
 * Checks where the prize bar's controls stand on the table window and what laying the bar out
 * again resets. Each test builds a PrizeFixture for one screen size, which lays out the window and
 * the bar once, then compares the geometry of the controls with expected rectangles through
 * ExpectPlace. Some controls keep fixed pixel places, some follow the screen's scale, and the
 * bar's labels are placed in twips divided by 15. The last test calls the layout a second time and
 * checks that the sprite cells are the same objects and that the earlier table's display and prize
 * state are cleared.
 */
#include "shop/prize_fixture.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

struct Place {
    double left, top, width, height;
};

// Each edge is compared with EXPECT_DOUBLE_EQ, so scaled places must match almost exactly, not
// roughly. The trace names the control when a check fails.
void ExpectPlace(const DesignRect& rect, Place place, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_DOUBLE_EQ(rect.left, place.left);
    EXPECT_DOUBLE_EQ(rect.top, place.top);
    EXPECT_DOUBLE_EQ(rect.width, place.width);
    EXPECT_DOUBLE_EQ(rect.height, place.height);
}

// What follows the scale, in pixels of the table surface.
struct ScaledPlaces {
    Place banner;
    double firstCellLeft, cellStep, cellTop;
    Place stakeInfo;
    Place ranking;
    double rankingButtonLeft, rankingButtonTop;
};

// These are the full-scale places. Every kSmallScale value is these times 0.78125, which is
// 600/768 (e.g. 200 → 156.25, 40 → 31.25). The exception is the banner's width and height, which
// stay 603 by 115.
constexpr ScaledPlaces kFullScale{{200, 280, 603, 115}, 340, 40, 315, {300, 150, 520, 484},
                                  {150, 200, 717, 293}, 930, 624};
constexpr ScaledPlaces kSmallScale{{156.25, 218.75, 603, 115},
                                   265.625,
                                   31.25,
                                   246.09375,
                                   {234.375, 117.1875, 406.25, 378.125},
                                   {117.1875, 156.25, 560.15625, 228.90625},
                                   726.5625,
                                   487.5};

struct ScaleCase {
    const char* name;
    QSize screen;
    // Full and Small both expect 307.2, which is 0.3 × 1024, so the screen's height does not
    // change this value.
    double purchaseLeft; // 0.3 of the window's width
    ScaledPlaces scaled;
};

class PrizeBarGeometry : public testing::TestWithParam<ScaleCase> {};

// The bar and the purchase panel keep their pixels; the banner, its cells, the stake and ranking
// panels and the ranking button follow the scale.
TEST_P(PrizeBarGeometry, ControlsStandWhereTheScalePutsThem) {
    const ScaleCase& param = GetParam();
    const ScaledPlaces& scale = param.scaled;
    PrizeFixture table(param.screen);
    MainForm& form = table.form;

    ExpectPlace(form.Pic_buy.Geometry(), {param.purchaseLeft, 350, 351, 295}, "Pic_buy");
    ExpectPlace(form.Pic_prize.Geometry(), {105, 654, 526, 34}, "Pic_prize");
    ExpectPlace(form.APNG_prize.Geometry(), scale.banner, "APNG_prize");
    ASSERT_EQ(form.APNG_prizenum.Count(), 11);
    // There are eleven cells, and cell i sits at firstCellLeft + cellStep × i. At full scale, cell
    // 10 is at 340 + 40 × 10 = 740.
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        ExpectPlace(form.APNG_prizenum[i].Geometry(),
                    {scale.firstCellLeft + scale.cellStep * i, scale.cellTop, 38, 53},
                    "APNG_prizenum");
    }
    ExpectPlace(form.Pic_chipinfo.Geometry(), scale.stakeInfo, "Pic_chipinfo");
    ExpectPlace(form.Pic_prizesort.Geometry(), scale.ranking, "Pic_prizesort");
    EXPECT_DOUBLE_EQ(form.bt_prizesort.Left(), scale.rankingButtonLeft);
    EXPECT_DOUBLE_EQ(form.bt_prizesort.Top(), scale.rankingButtonTop);
}

// Framed reuses kFullScale: a 1280×1024 screen leaves the scaled controls at their full-scale
// places. Only the purchase panel's left edge differs.
INSTANTIATE_TEST_SUITE_P(Scales, PrizeBarGeometry,
                         testing::Values(ScaleCase{"Full", kFullScreen, 307.2, kFullScale},
                                         ScaleCase{"Framed", kFramedScreen, 312, kFullScale},
                                         ScaleCase{"Small", kSmallScreen, 307.2, kSmallScale}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrizeBar, BarHoldsItsDigitsStakeBoxAndButtonInTwips) {
    PrizeFixture table;
    MainForm& form = table.form;
    ASSERT_EQ(form.Lb_prize.Count(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Lb_prize[i].parentWidget(), &form.Pic_prize);
        // The positions are twips divided by 15. Label 0 is at 350/15 ≈ 23.33, and each next label
        // is 150 twips (10 px) further right.
        EXPECT_DOUBLE_EQ(form.Lb_prize[i].Left(), (350 + 150 * i) / 15.0);
        EXPECT_DOUBLE_EQ(form.Lb_prize[i].Top(), 100 / 15.0);
        EXPECT_TRUE(form.Lb_prize[i].isHidden());
        EXPECT_EQ(form.Lb_prize[i].palette().color(QPalette::WindowText), QColor(0, 255, 0));
        EXPECT_TRUE(form.Lb_prize[i].font().bold());
    }
    ExpectPlace(form.Img_chip_bt.Geometry(), {312, 50 / 15.0, 47, 25}, "Img_chip_bt");
    EXPECT_TRUE(form.Img_chip_bt.isEnabled());
    EXPECT_EQ(form.Img_chip_bt.Tag(), "0");
    EXPECT_FALSE(form.Img_chip_bt.Picture().isNull());
    EXPECT_DOUBLE_EQ(form.Txt_chip.Left(), 3800 / 15.0);
    EXPECT_DOUBLE_EQ(form.Txt_chip.Height(), 15);
    EXPECT_FALSE(form.Img_yan.Picture().isNull());
    EXPECT_FALSE(form.bt_prizesort.Picture().isNull());
    EXPECT_TRUE(form.bt_prizesort.isVisible());
    EXPECT_TRUE(form.Pic_prize.isVisible());
    for (QWidget* hidden :
         {static_cast<QWidget*>(&form.Pic_buy), static_cast<QWidget*>(&form.Pic_chipinfo),
          static_cast<QWidget*>(&form.Pic_prizesort), static_cast<QWidget*>(&form.APNG_prize)})
        EXPECT_TRUE(hidden->isHidden());
}

// A leave lays the bar out again: the cells of the first call are kept where they were, and
// whatever the last table showed goes.
TEST(PrizeBar, SecondLayoutKeepsTheCellsAndHidesAndPausesEverything) {
    PrizeFixture table;
    MainForm& form = table.form;
    PrizeState& prize = table.state.prize;
    std::vector<APNG*> firstCells;
    for (int i = 0; i <= 10; ++i)
        firstCells.push_back(&form.APNG_prizenum[i]);
    // Puts the bar into a shown, running state so that the second layout has something to undo.
    // The pool is shown, the own-prize roll is started and advanced one tick, and stake values are
    // set.
    prize.NewPrizePool = 9999;
    ShowPrizePool(table.ctx);
    prize.NewMyPrize = 1500;
    prize.MyPrizeDue = true;
    StartOwnPrizeRoll(table.ctx);
    table.Tick();
    prize.RoomChipMax = 50;
    table.state.shop.SkipStakeResend = true;
    form.Txt_chip.setText("12");
    // These ASSERTs confirm the setup really started the timers and showed label 11. Without them,
    // the later checks could pass against untouched defaults.
    ASSERT_TRUE(form.APNG_prizenum[10].FrameTimer().Enabled());
    ASSERT_FALSE(form.Lb_prize[11].isHidden());

    // This is the second layout call, as on a leave; the first ran in the PrizeFixture
    // constructor.
    initPrizeUI(form, table.state);

    ASSERT_EQ(form.APNG_prizenum.Count(), 11);
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Compares addresses, so the cells must be kept as the same objects rather than rebuilt.
        EXPECT_EQ(&form.APNG_prizenum[i], firstCells[i]);
        EXPECT_TRUE(form.APNG_prizenum[i].isHidden());
        EXPECT_FALSE(form.APNG_prizenum[i].FrameTimer().Enabled());
        // The cells return to the full-scale place 340 + 40 × i, even after being moved or shown
        // by the earlier roll.
        EXPECT_DOUBLE_EQ(form.APNG_prizenum[i].Left(), 340 + 40 * i);
    }
    EXPECT_TRUE(form.APNG_prize.isHidden());
    EXPECT_FALSE(form.APNG_prize.FrameTimer().Enabled());
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(form.Lb_prize[i].isHidden()) << i;
    EXPECT_TRUE(form.Txt_chip.text().isEmpty());
    EXPECT_EQ(prize.NewPrizePool, 0);
    EXPECT_EQ(prize.NewMyPrize, 0);
    EXPECT_FALSE(prize.MyPrizeRolling);
    EXPECT_EQ(prize.ReMyPrizeWeiState, 0);
    EXPECT_EQ(prize.RoomChipMax, 0);
    EXPECT_FALSE(table.state.shop.SkipStakeResend);
}

} // namespace
} // namespace corvana::test
