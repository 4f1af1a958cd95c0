#include "picture_painter.h"
#include "picture_table.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace corvana::resgen {
namespace {

TEST(PictureTable, EveryNumberAppearsOnceWithinItsType) {
    QSet<QString> seen;
    QMap<QString, int> perType;
    for (const PictureSpec& desc : AllPictures()) {
        const QString key = desc.type + QString::number(desc.id);
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
        ++perType[desc.type];
    }
    // The numbered set, and the windows' own pictures beside it.
    const QMap<QString, int> expected{{"GIF", 549}, {"APNG", 5}, {"FORM", 6}};
    EXPECT_EQ(perType, expected);
}

// Pure white is a hole in the image buttons: their solid parts must never be pure white, and
// every other picture avoids it too, so no picture shown there grows holes.
TEST(PictureTable, PureWhiteOnlyWhereTheImageButtonsCutOut) {
    for (const PictureSpec& desc : AllPictures()) {
        if (desc.format == PictureFormat::AnimatedGif)
            continue;
        const QImage image = PaintPicture(desc).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), desc.size) << desc.id;
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        if (desc.art == Art::CutoutButton) {
            EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << desc.id;
            EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(255, 255, 255))
                << desc.id;
        } else {
            EXPECT_EQ(white, 0) << desc.id;
        }
    }
}

} // namespace
} // namespace corvana::resgen
