// Golden geometry of the laid-out table: the full layout's values are the design grid's, the
// small layout's are worked out by hand (grid value x 0.78125, relative placements, fixed
// values and the few formulas of their own).
#include "laid_out_table.h"

#include <gtest/gtest.h>
#include <optional>

namespace corvana {
namespace {

using Geometry = DesignRect (*)(MainForm&);

// One golden row per control: a name for the trace, an accessor returning the control's
// DesignRect, the expected rect on both full-scale screens, and the expected rect on the small
// screen.
struct Golden {
    const char* name;
    Geometry geometry;
    // Used for both the 1024x768 and the 1280x1024 screens.
    DesignRect full;
    // Mostly the grid value x 0.78125, e.g. Tou0's left 10 becomes 7.8125 and its top 668 becomes
    // 521.875. Some values stay fixed, such as img_vip0's 41x35 size or all of Speak0.
    DesignRect small;
    // Controls whose size their picture decides are checked for their position only.
    bool positionOnly = false;
};

// Builds a captureless lambda, which converts to the Geometry function pointer. The expression
// reaches the control through the parameter f.
#define AT(expr) [](MainForm& f) { return (expr).Geometry(); }

// Relative placements show in the small column. WebBrowser1 sits 2 unscaled units right and below
// Bird (731.25 + 2 = 733.25), and Sysmsg1 sits one scaled line under Sysmsg0 (541.75 + 12.15625 =
// 553.90625). The action buttons step by 85.8 on the grid (400, 485.8, 571.6), which scales to
// 67.03125 (312.5, 379.53125, 446.5625). OK3 scales its size while first3 keeps 70x29.
const Golden kGolden[] = {
    // Seats.
    {"Tou0", AT(f.Tou[0]), {10, 668, 85, 90}, {7.8125, 521.875, 66.40625, 70.3125}},
    {"Tou1", AT(f.Tou[1]), {7, 15, 70, 62}, {5.46875, 14.0625, 54.6875, 48.4375}},
    {"Tou2", AT(f.Tou[2]), {350, 15, 70, 62}, {273.4375, 14.0625, 54.6875, 48.4375}},
    {"Tou3", AT(f.Tou[3]), {693, 15, 70, 62}, {541.40625, 14.0625, 54.6875, 48.4375}},
    {"img_vip0", AT(f.img_vip[0]), {68, 730, 41, 35}, {53.125, 570.3125, 41, 35}},
    {"img_vip3", AT(f.img_vip[3]), {740, 60, 41, 35}, {578.125, 46.875, 41, 35}},
    {"Nid2", AT(f.Nid[2]), {509, 15, 161, 25}, {397.65625, 11.71875, 161, 25}},
    {"Cash3", AT(f.Cash[3]), {852, 40, 161, 17}, {665.625, 31.25, 161, 17}},
    {"Level0", AT(f.Level[0]), {181, 744, 161, 17}, {141.40625, 581.25, 161, 17}},
    {"Level1", AT(f.Level[1]), {165, 64, 161, 17}, {128.90625, 50, 161, 17}},
    {"OK3", AT(f.OK[3]), {900, 310, 70, 29}, {703.125, 242.1875, 54.6875, 22.65625}},
    {"first3", AT(f.first[3]), {890, 310, 70, 29}, {695.3125, 242.1875, 70, 29}},
    {"first0", AT(f.first[0]), {460, 595, 70, 29}, {359.375, 464.84375, 70, 29}},
    {"ucAni_BBQS1",
     AT(*f.ucAni_BBQS[1]),
     {197, 341, 65, 65},
     {153.90625, 266.40625, 50.78125, 50.78125}},
    {"Speak0", AT(f.Speak[0]), {256, 96, 79, 79}, {256, 96, 79, 79}},
    {"Speak1", AT(f.Speak[1]), {150, 340, 90, 67}, {117.1875, 265.625, 90, 67}},
    {"Speak2", AT(f.Speak[2]), {605, 174.6, 79, 79}, {472.65625, 138.75, 79, 79}},
    {"Speak3", AT(f.Speak[3]), {780, 330, 90, 67}, {585.9375, 257.8125, 90, 67}},
    // Toolbar and bottom strip.
    {"AnNiu0", AT(f.AnNiu[0]), {573, 730, 50, 30}, {447.65625, 570.3125, 39.0625, 23.4375}},
    {"AnNiu2", AT(f.AnNiu[2]), {718, 699, 60, 30}, {560.9375, 546.09375, 46.875, 23.4375}},
    {"AnNiu4", AT(f.AnNiu[4]), {858, 699, 60, 30}, {670.3125, 546.09375, 46.875, 23.4375}},
    {"AnNiu5", AT(f.AnNiu[5]), {648, 731, 60, 30}, {506.25, 571.09375, 46.875, 23.4375}},
    {"AnNiu8", AT(f.AnNiu[8]), {858, 731, 60, 30}, {670.3125, 571.09375, 46.875, 23.4375}},
    {"Bank", AT(f.Bank), {699, 661, 54, 31}, {546.09375, 516.40625, 42.1875, 24.21875}},
    {"imgword1", AT(f.imgword1), {640, 662, 29, 27}, {500, 517.1875, 22.65625, 21.09375}},
    {"imgword2", AT(f.imgword2), {668, 662, 29, 27}, {521.875, 517.1875, 22.65625, 21.09375}},
    {"imgLocation",
     AT(f.imgLocation),
     {631, 654, 394, 39},
     {492.96875, 510.9375, 307.8125, 30.46875}},
    {"Location", AT(f.Location), {760, 668, 0, 0}, {593.75, 521.875, 0, 0}, true},
    {"ImgJadeExch", AT(f.ImgJadeExch), {3, 623, 0, 0}, {2.34375, 486.71875, 0, 0}, true},
    {"ImgJadeTask", AT(f.ImgJadeTask), {3, 450, 0, 0}, {2.34375, 351.5625, 0, 0}, true},
    // Panels and marks at the table centre.
    {"jiaopai_pic", AT(f.jiaopai_pic), {380, 310, 216, 75}, {380, 310, 216, 75}},
    {"jiaopai_info", AT(f.jiaopai_info), {388, 330, 195, 36}, {388, 330, 195, 36}},
    {"img_vipshow", AT(f.img_vipshow), {360, 140, 308, 292}, {281.25, 109.375, 240.625, 228.125}},
    {"img_vipclose",
     AT(f.img_vipclose),
     {635, 150, 25, 25},
     {496.09375, 117.1875, 19.53125, 19.53125}},
    {"Picture_ani1",
     AT(f.Picture_ani[1]),
     {458, 370, 111, 133},
     {357.8125, 289.0625, 86.71875, 103.90625}},
    // Clock, buttons, cards.
    {"img_dizhu1", AT(f.img_dizhu[1]), {16, 544, 50, 59}, {16, 544, 39.0625, 46.09375}},
    {"Time_Img", AT(f.Time_Img), {110, 500, 80, 37}, {85.9375, 390.625, 62.5, 28.90625}},
    {"Number", AT(f.Number), {158, 505, 24, 24}, {123.4375, 394.53125, 18.75, 18.75}},
    {"Operation0", AT(f.Operation[0]), {400, 470, 66, 38}, {312.5, 367.1875, 51.5625, 29.6875}},
    {"Operation1",
     AT(f.Operation[1]),
     {485.8, 470, 66, 38},
     {379.53125, 367.1875, 51.5625, 29.6875}},
    {"Operation2",
     AT(f.Operation[2]),
     {571.6, 470, 66, 38},
     {446.5625, 367.1875, 51.5625, 29.6875}},
    {"Operation3",
     AT(f.Operation[3]),
     {950, 597, 62, 25},
     {742.1875, 466.40625, 48.4375, 19.53125}},
    {"Operation4", AT(f.Operation[4]), {950, 572, 62, 25}, {742.1875, 446.875, 48.4375, 19.53125}},
    {"Operation5",
     AT(f.Operation[5]),
     {950, 547, 62, 25},
     {742.1875, 427.34375, 48.4375, 19.53125}},
    {"Img_3_0", AT(f.Img_3[0]), {520, 470, 66, 38}, {406.25, 367.1875, 51.5625, 29.6875}},
    {"Img_3_1", AT(f.Img_3[1]), {400, 470, 66, 38}, {312.5, 367.1875, 51.5625, 29.6875}},
    {"Img_3_2", AT(f.Img_3[2]), {520, 470, 66, 38}, {406.25, 367.1875, 51.5625, 29.6875}},
    {"cardImage0_0", AT(f.cardImage0[0]), {0, 0, 86, 118}, {0, 0, 67.1875, 92.1875}},
    {"cardImage3_26", AT(f.cardImage3[26]), {0, 0, 86, 118}, {0, 0, 67.1875, 92.1875}},
    {"shanImage0", AT(f.shanImage[0]), {10, 275, 220, 200}, {7.8125, 214.84375, 171.875, 156.25}},
    {"shanImage1", AT(f.shanImage[1]), {440, 90, 220, 200}, {343.75, 75, 171.875, 156.25}},
    {"shanImage2", AT(f.shanImage[2]), {865, 272, 220, 200}, {675.78125, 212.5, 171.875, 156.25}},
    {"ImgFaPai", AT(f.ImgFaPai), {467, 310, 110, 146}, {364.84375, 242.1875, 110, 146}},
    {"imgCardMove", AT(f.imgCardMove), {408, 528, 157, 165}, {408, 528, 157, 165}},
    {"imgMyPaiBei", AT(f.imgMyPaiBei), {468, 528, 82, 113}, {365.625, 412.5, 82, 113}},
    {"imgDravik0", AT(f.imgDravik[0]), {0, 0, 65, 89}, {0, 0, 50.78125, 69.53125}},
    // Multiplier, ticker, chat, corner.
    {"imgBeishu", AT(f.imgBeishu), {8, 480, 80, 40}, {6.25, 375, 62.5, 31.25}},
    {"lblBeishu", AT(f.lblBeishu), {30, 488, 60, 28}, {23.4375, 381.25, 46.875, 21.875}},
    {"Sysmsg0", AT(f.Sysmsg[0]), {312, 696, 281, 13}, {243.75, 541.75, 219.53125, 12.15625}},
    {"Sysmsg1", AT(f.Sysmsg[1]), {312, 709, 281, 13}, {243.75, 553.90625, 219.53125, 12.15625}},
    {"Lbchat", AT(f.Lbchat), {594, 695, 25, 33}, {464.0625, 542.96875, 19.53125, 25.78125}},
    {"Chat", AT(f.Chat), {312, 732, 250, 33}, {243.75, 571.875, 195.3125, 25.78125}},
    {"Bird", AT(f.Bird), {936, 680, 82, 80}, {731.25, 531.25, 64.0625, 62.5}},
    {"WebBrowser1", AT(f.WebBrowser1), {938, 682, 82, 80}, {733.25, 533.25, 64.0625, 62.5}},
    // Score labels.
    {"ImgDefen0", AT(f.ImgDefen0), {100, 610, 70, 17}, {78.125, 476.5625, 54.6875, 17}},
    {"LblDefen0", AT(f.LblDefen0), {170, 610, 97, 17}, {132.8125, 476.5625, 97, 17}},
    {"ImgDefen2", AT(f.ImgDefen2), {344, 90, 70, 17}, {268.75, 70.3125, 54.6875, 17}},
    {"LblDefen2", AT(f.LblDefen2), {418, 90, 97, 17}, {327.4375, 70.3125, 75.78125, 17}},
    {"ImgDefen3", AT(f.ImgDefen3), {688, 90, 70, 17}, {537.5, 70.3125, 54.6875, 17}},
    {"Lab_benlun", AT(f.Lab_benlun), {100, 630, 54, 17}, {78.125, 492.1875, 54, 17}},
    {"lab_fenshu", AT(f.lab_fenshu), {170, 630, 97, 17}, {132.8125, 492.1875, 97, 17}},
    // Bars.
    {"imgDinglan", AT(f.imgDinglan), {0, 0, 1024, 90}, {0, 0, 800, 75}},
    {"imgDilan", AT(f.imgDilan), {0, 651, 1024, 117}, {0, 508.59375, 800, 91.40625}},
};

#undef AT

// The name is used in test names and failure output, size is passed to LaidOutTable, and small
// selects the golden column.
struct Screen {
    const char* name;
    QSize size;
    bool small;
};

// Lets gtest print the screen's name in failure messages instead of its raw bytes.
void PrintTo(const Screen& screen, std::ostream* os) {
    *os << screen.name;
}

// The framed 1280x1024 screen is expected to keep the full layout's values.
const Screen kScreens[] = {{"Full1024x768", test::kFullScreen, false},
                           {"Framed1280x1024", test::kFramedScreen, false},
                           {"Small1024x600", test::kSmallScreen, true}};

class TableGeometry : public testing::TestWithParam<Screen> {};

// 0.78125 is 25/32, so scaled integer grid values are exact binary fractions and compare reliably
// with EXPECT_DOUBLE_EQ.
TEST_P(TableGeometry, EveryControlLiesWhereTheLayoutPutsIt) {
    test::LaidOutTable table(GetParam().size);
    for (const Golden& golden : kGolden) {
        SCOPED_TRACE(golden.name);
        const DesignRect expected = GetParam().small ? golden.small : golden.full;
        const DesignRect actual = golden.geometry(table.form);
        EXPECT_DOUBLE_EQ(actual.left, expected.left);
        EXPECT_DOUBLE_EQ(actual.top, expected.top);
        // Controls sized by their picture skip the width and height checks.
        if (golden.positionOnly)
            continue;
        EXPECT_DOUBLE_EQ(actual.width, expected.width);
        EXPECT_DOUBLE_EQ(actual.height, expected.height);
    }
}

// The widget geometry is the design rect rounded to whole pixels: 7.8125 to 8, 521.875 to 522,
// 66.40625 to 66 and 70.3125 to 70 on the small screen.
TEST_P(TableGeometry, WidgetsSitOnTheRoundedPixels) {
    test::LaidOutTable table(GetParam().size);
    const ImageControl& head = table.form.Tou[0];
    const QRect expected = GetParam().small ? QRect(8, 522, 66, 70) : QRect(10, 668, 85, 90);
    EXPECT_EQ(head.geometry(), expected);
}

// Each instantiation is named after its Screen's name, e.g. Small1024x600.
INSTANTIATE_TEST_SUITE_P(Screens, TableGeometry, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
