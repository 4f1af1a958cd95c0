// The card pictures as a row of cards shows them: each card lies 0.22 of its width over the one
// before, so its rank must stand within that strip.
#include "picture_painter.h"
#include "picture_table.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace corvana::resgen {
namespace {

bool IsCardWithRank(const PictureSpec& desc) {
    static const QSet<int> kNoRank{16, 17, 18, 353, 354}; // the jokers and the back
    return (desc.art == Art::LargeCard || desc.art == Art::SmallCard) && !kNoRank.contains(desc.id);
}

// Between the shown strip and the middle of the card, beside the rank, the card is blank: a
// rank that runs out of its strip (a "10" reading "1(" under the next card) paints there.
TEST(CardArt, EveryRankStaysInTheStripANeighbourLeavesShown) {
    int cards = 0;
    for (const PictureSpec& desc : AllPictures()) {
        if (!IsCardWithRank(desc))
            continue;
        ++cards;
        const QImage image = PaintPicture(desc).convertToFormat(QImage::Format_ARGB32);
        const int width = image.width();
        const int height = image.height();
        const int right = static_cast<int>(std::ceil(0.22 * width));
        int ink = 0;
        for (int x = right; x < static_cast<int>(0.30 * width); ++x)
            for (int y = static_cast<int>(0.03 * height); y < static_cast<int>(0.17 * height); ++y)
                ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        EXPECT_EQ(ink, 0) << "card " << desc.id;
    }
    EXPECT_EQ(cards, 52 * 2); // 13 ranks of 4 suits, large and small
}

} // namespace
} // namespace corvana::resgen
