/*
 * Checks how the screen size picks a window layout, and what building the table with each layout
 * produces: geometry, the painted frame, the fixed size and the title strip. Layout sizes are in
 * twips at 15 per pixel, so 15360 x 11520 twips is 1024 x 768 pixels. A framed window adds 8
 * pixels on the left, right and bottom and 20 on top, giving 1040 x 796. Full and small layouts
 * fill the window with the table and leave the frame surface null.
 */
#include "laid_out_table.h"
#include "table/form_skin.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// One screen size and the layout expected for it. windowTwips is the window's size; tableTwips is
// the table's rectangle inside the window.
struct ScreenCase {
    QSize screen;
    WindowMode mode;
    double scale;
    QSize windowTwips;
    QRectF tableTwips;
};

// Names each parameter in test output by its screen size instead of its raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.screen.width() << "x" << c.screen.height();
}

class WindowChoice : public testing::TestWithParam<ScreenCase> {};

TEST_P(WindowChoice, ScreenSizePicksModeScaleAndWindow) {
    const ScreenCase& c = GetParam();
    const WindowLayout layout = ChooseWindowLayout(c.screen);
    EXPECT_EQ(layout.mode, c.mode);
    EXPECT_EQ(layout.scale, c.scale);
    EXPECT_EQ(layout.windowTwips, c.windowTwips);
    EXPECT_EQ(layout.tableTwips, c.tableTwips);
}

// The cases sit on both sides of the thresholds. 1024 x 768 is full and 1025 x 769 is framed, but
// growing only one side (1280 x 768, 1024 x 900) stays full. Smaller screens get the scale
// 0.78125, which is 600/768 and 800/1024. 1024 x 600 keeps the full 15360-twip width, and 1023 x
// 1024 becomes 15345 x 15360, its own size in twips. In the framed cases the table offset of 120 x
// 300 twips is 8 x 20 pixels.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowChoice,
    testing::Values(
        ScreenCase{{1024, 768}, WindowMode::Full, 1.0, {15360, 11520}, {0, 0, 15360, 11520}},
        ScreenCase{{1025, 769}, WindowMode::Framed, 1.0, {15600, 11940}, {120, 300, 15360, 11520}},
        ScreenCase{{1280, 1024}, WindowMode::Framed, 1.0, {15600, 11940}, {120, 300, 15360, 11520}},
        ScreenCase{{1280, 768}, WindowMode::Full, 1.0, {15360, 11520}, {0, 0, 15360, 11520}},
        ScreenCase{{1024, 900}, WindowMode::Full, 1.0, {15360, 11520}, {0, 0, 15360, 11520}},
        ScreenCase{{1024, 600}, WindowMode::Small, 0.78125, {15360, 9000}, {0, 0, 15360, 9000}},
        ScreenCase{{800, 600}, WindowMode::Small, 0.78125, {12000, 9000}, {0, 0, 12000, 9000}},
        ScreenCase{
            {1023, 1024}, WindowMode::Small, 0.78125, {15345, 15360}, {0, 0, 15345, 15360}}));

// The table fills the 1024 x 600 screen at the small scale on both axes, with no frame surface.
TEST(WindowSetup, SmallScreenFillsTheScreenAtTheSmallScale) {
    test::LaidOutTable table(test::kSmallScreen);
    EXPECT_EQ(table.state.LayoutScaleX, 0.78125);
    EXPECT_EQ(table.state.LayoutScaleY, 0.78125);
    EXPECT_EQ(table.form.geometry(), QRect(0, 0, 1024, 600));
    EXPECT_EQ(table.form.Pic1.geometry(), QRect(0, 0, 1024, 600));
    // The small background is painted in its own size at the surface's corner.
    EXPECT_EQ(table.form.Pic1.Picture().size(), QSize(800, 600));
    EXPECT_TRUE(table.form.Surface().isNull());
}

// Full layout gives a frameless window of the 1024 x 768 design size, with the table at its
// origin.
TEST(WindowSetup, FullLayoutIsABorderlessDesignSizedWindow) {
    test::LaidOutTable table(test::kFullScreen);
    EXPECT_EQ(table.state.LayoutScaleX, 1.0);
    EXPECT_EQ(table.form.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(table.form.Pic1.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(table.form.Surface().isNull());
    EXPECT_TRUE(table.form.windowFlags() & Qt::FramelessWindowHint);
}

// The table sits 8 pixels in and 20 down inside the 1040 x 796 frame, its background matches
// pic4's size, and the title buttons start out normal.
TEST(WindowSetup, FramedLayoutPutsTheTableInsideTheFrame) {
    test::LaidOutTable table(test::kFramedScreen);
    MainForm& f = table.form;
    EXPECT_EQ(f.geometry(), QRect(0, 0, 1040, 796));
    EXPECT_EQ(f.Pic1.geometry(), QRect(8, 20, 1024, 768));
    EXPECT_EQ(f.Pic1.Picture().size(), f.pic4.size());
    EXPECT_TRUE(table.state.TitleButtonsNormal);
}

// A resize asked for by a window manager (larger or smaller) leaves the window as laid out, so
// the table is never cropped and no bare strip opens beside it.
class FixedWindow : public testing::TestWithParam<QSize> {};

// A size 200 x 120 larger and one 300 x 200 smaller are both asked for. Neither takes effect, and
// minimum and maximum are pinned to the laid-out size.
TEST_P(FixedWindow, ResizingLeavesTheLaidOutSize) {
    test::LaidOutTable table(GetParam());
    MainForm& f = table.form;
    const QSize laidOut = f.size();
    for (const QSize asked : {laidOut + QSize(200, 120), laidOut - QSize(300, 200)}) {
        f.resize(asked);
        EXPECT_EQ(f.size(), laidOut) << asked.width() << "x" << asked.height();
    }
    EXPECT_EQ(f.minimumSize(), laidOut);
    EXPECT_EQ(f.maximumSize(), laidOut);
}

INSTANTIATE_TEST_SUITE_P(Screens, FixedWindow,
                         testing::Values(test::kSmallScreen, test::kFullScreen,
                                         test::kFramedScreen));

// Reads the frame on the window's surface back against the skin regions it came from.
TEST(WindowSetup, FrameIsPaintedFromTheSkinRegions) {
    test::LaidOutTable table(test::kFramedScreen);
    const QImage surface = table.form.Surface().toImage();
    const QImage skin = table.form.Skin.Picture().toImage();
    ASSERT_EQ(surface.size(), QSize(1040, 796));
    ASSERT_EQ(skin.size(), QSize(46, 220));
    struct Probe {
        QPoint onWindow;
        QPoint onSkin;
    };
    // Corners keep their offset from the nearest skin corner, so window x 1039 and skin x 45 are
    // both the last column. Edges keep their distance from the outer border and are stretched
    // along it. For example, window (500,792) is 4 rows above the bottom and reads skin (8,216), 4
    // rows above the skin's bottom.
    const Probe probes[] = {
        {{0, 0}, {0, 0}},         // top-left corner
        {{3, 12}, {3, 12}},       // inside the top-left corner
        {{1039, 0}, {45, 0}},     // top-right corner
        {{1036, 10}, {42, 10}},   // inside the top-right corner
        {{0, 795}, {0, 219}},     // bottom-left corner
        {{1039, 795}, {45, 219}}, // bottom-right corner
        {{4, 400}, {4, 116}},     // left edge, stretched 192 -> 776
        {{1036, 21}, {42, 20}},   // right edge, first row
        {{500, 792}, {8, 216}},   // bottom edge, stretched 8 -> 1024 wide
    };
    for (const Probe& probe : probes) {
        // Tags any failure with the window pixel being probed.
        SCOPED_TRACE(testing::Message() << probe.onWindow.x() << "," << probe.onWindow.y());
        EXPECT_EQ(surface.pixelColor(probe.onWindow), skin.pixelColor(probe.onSkin));
    }
}

TEST(WindowSetup, TitleStripSitsInTheTopTwentyPixels) {
    test::LaidOutTable table(test::kFramedScreen);
    MainForm& f = table.form;
    const ImageControl& close = f.ImgClose[0];
    const ImageControl& minimise = f.ImgMin[0];
    // Twips: the close button ends 70 inside the right edge, the minimise button 30 before it.
    EXPECT_DOUBLE_EQ(close.Left() + close.Width(), 1040 - 70 / 15.0);
    EXPECT_DOUBLE_EQ(minimise.Left() + minimise.Width(), close.Left() - 30 / 15.0);
    EXPECT_DOUBLE_EQ(close.Top(), 25 / 15.0);
    EXPECT_DOUBLE_EQ(close.Width(), 16);
    // Element 0 starts with the picture of look 1, the normal look.
    EXPECT_EQ(close.Picture().toImage(), f.ImgClose[1].Picture().toImage());
    EXPECT_EQ(minimise.Picture().toImage(), f.ImgMin[1].Picture().toImage());
    // The drag strip starts at 290 twips and ends exactly where minimise begins, so it never
    // covers a button.
    EXPECT_DOUBLE_EQ(f.LbMove.Left(), 290 / 15.0);
    EXPECT_DOUBLE_EQ(f.LbMove.Left() + f.LbMove.Width(), minimise.Left());
    EXPECT_DOUBLE_EQ(f.LbMove.Height(), 16 + 50 / 15.0);
    EXPECT_DOUBLE_EQ(f.lcaption.Left(), 20);
    EXPECT_EQ(f.lcaption.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(f.ImgIcon.Picture().isNull());
    EXPECT_LE(f.ImgIcon.geometry().bottom(), 19);
    // Only element 0 is on screen; looks 1 to 3 are hidden controls that hold the pictures.
    EXPECT_TRUE(f.ImgClose[0].isVisible());
    for (int look = 1; look <= 3; ++look)
        EXPECT_TRUE(f.ImgClose[look].isHidden());
}

TEST(WindowSetup, TableCoversTheTitleStripWhenUnframed) {
    test::LaidOutTable table(test::kFullScreen);
    MainForm& f = table.form;
    // In full layout the table covers the spot where the close button lies, so a hit at that
    // button's centre lands on Pic1 or one of its children.
    QWidget* hit = f.childAt(f.ImgClose[0].geometry().center());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == &f.Pic1 || f.Pic1.isAncestorOf(hit));
}

} // namespace
} // namespace corvana
