// The jade award's picture against the table that shows it: the award's frame lies over the
// lower part of each cell, so the award's words must stand above it.
#include "picture_painter.h"
#include "picture_table.h"
#include "sheet_art.h"

#include <gtest/gtest.h>

namespace corvana::resgen {
namespace {

constexpr int kJadeFinish = 803;

TEST(JadeFinishArt, TheWordsOfTheLastCellStandAboveTheFrame) {
    const QList<PictureSpec> pictures = AllPictures();
    const auto jadeFinish =
        std::find_if(pictures.begin(), pictures.end(), [](const PictureSpec& p) {
            return p.type == QLatin1String("APNG") && p.id == kJadeFinish;
        });
    ASSERT_NE(jadeFinish, pictures.end());
    const QImage sheet = PaintPicture(*jadeFinish).convertToFormat(QImage::Format_ARGB32);
    // Four by four cells; the last one shows the words at full strength.
    const int cell = sheet.width() / 4;
    const QPoint corner(3 * cell, 3 * cell);
    const int covered = cell - static_cast<int>(kJadeFrameOverlap);
    int above = 0;
    int under = 0;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            if (sheet.pixel(corner + QPoint(x, y)) == kJadeWords.rgba())
                ++(y < covered ? above : under);
    EXPECT_GT(above, 0) << "the words show";
    EXPECT_EQ(under, 0) << "no part of the words lies under the frame";
}

} // namespace
} // namespace corvana::resgen
