/*
 * Drives CalcStretchScale, which takes a stretch mode and the largest frame size and rewrites the
 * room it is given to the size drawn, filling in x and y factors. A table covers modes 0 to 4, no
 * frames loaded, and an unknown mode. A second test pins how halves round.
 */
#include "controls/gif/gif_stretch.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// maxW and maxH are the frames' extent; width and height are the room; drawnW, drawnH and the
// factors are the expected results.
struct StretchCase {
    int stretch;
    int maxW, maxH;
    int width, height; // available
    int drawnW, drawnH;
    float scaleX, scaleY;
};

void PrintTo(const StretchCase& c, std::ostream* os) {
    *os << "stretch " << c.stretch << " of " << c.maxW << "x" << c.maxH << " in " << c.width << "x"
        << c.height;
}

class CalcStretchScaleTable : public testing::TestWithParam<StretchCase> {};

TEST_P(CalcStretchScaleTable, GivesDrawnSizeAndFactors) {
    const StretchCase& c = GetParam();
    int width = c.width;
    int height = c.height;
    // Seeded with 7 so cases that should leave the factors alone can be told apart.
    GifStretchScale scale{7.0f, 7.0f};
    CalcStretchScale(c.stretch, c.maxW, c.maxH, width, height, scale);
    EXPECT_EQ(width, c.drawnW);
    EXPECT_EQ(height, c.drawnH);
    EXPECT_FLOAT_EQ(scale.scaleX, c.scaleX);
    EXPECT_FLOAT_EQ(scale.scaleY, c.scaleY);
}

// Proportional takes the smaller ratio: 100 x 50 in 50 x 100 gives min(0.5, 2) = 0.5 and draws 50
// x 25, and 8 x 8 in 5 x 5 gives 0.625. Shrink-only keeps factor 1 whenever the frames already
// fit, as with 100 x 50 in 300 x 200, but 10 x 10 in 25 x 5 still halves to 5 x 5. Autosize makes
// the room the frame size.
INSTANTIATE_TEST_SUITE_P(Modes, CalcStretchScaleTable,
                         testing::Values(
                             // 0 actual size: clipped to the room
                             StretchCase{0, 85, 85, 200, 50, 85, 50, 1, 1},
                             // 1 proportional: the smaller ratio; 85 x 0.5 = 42.5 rounds to even
                             StretchCase{1, 85, 85, 200, 42, 42, 42, 42 / 85.0f, 42 / 85.0f},
                             StretchCase{1, 100, 50, 50, 100, 50, 25, 0.5f, 0.5f},
                             StretchCase{1, 100, 50, 300, 200, 300, 150, 3, 3},
                             StretchCase{1, 2, 2, 3, 3, 3, 3, 1.5f, 1.5f},
                             StretchCase{1, 4, 4, 2, 10, 2, 2, 0.5f, 0.5f},
                             StretchCase{1, 8, 8, 5, 5, 5, 5, 0.625f, 0.625f},
                             // 2 fill: each direction on its own, the room unchanged
                             StretchCase{2, 85, 85, 170, 40, 170, 40, 2, 40 / 85.0f},
                             // 3 shrink only
                             StretchCase{3, 100, 50, 50, 100, 50, 25, 0.5f, 0.5f},
                             StretchCase{3, 100, 50, 300, 200, 100, 50, 1, 1},
                             StretchCase{3, 100, 50, 300, 50, 100, 50, 1, 1},
                             StretchCase{3, 10, 10, 25, 5, 5, 5, 0.5f, 0.5f},
                             // 4 autosize
                             StretchCase{4, 85, 60, 10, 500, 85, 60, 1, 1},
                             // nothing loaded, or no such mode: nothing changes
                             StretchCase{1, 0, 0, 30, 40, 30, 40, 7, 7},
                             StretchCase{5, 10, 10, 30, 40, 30, 40, 7, 7}));

// In the first call min(3 / 2, 100 / 2) = 1.5, so the width is 3 exactly. The next two use 0.5 and
// round 1.5 up and 2.5 down, both to the even 2.
TEST(CalcStretchScale, HalvesRoundToEven) {
    int width = 3;
    int height = 100;
    GifStretchScale scale;
    CalcStretchScale(1, 2, 2, width, height, scale); // 1.5 x 2 = 3: exact
    EXPECT_EQ(width, 3);
    width = 5;
    height = 100;
    CalcStretchScale(1, 10, 3, width, height, scale); // 0.5 x 3 = 1.5 rounds to 2
    EXPECT_EQ(height, 2);
    width = 5;
    height = 100;
    CalcStretchScale(1, 10, 5, width, height, scale); // 0.5 x 5 = 2.5 rounds to 2
    EXPECT_EQ(height, 2);
}

} // namespace
} // namespace corvana
