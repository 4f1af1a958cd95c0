/*
 * Tests iPic, a picture with a number drawn over it. Its font size is kept between 8 and 12. The
 * text is drawn white in the lower right of the background picture, red pixels are left
 * transparent, and nothing at all is painted while no picture is set.
 */
#include "controls/i_pic.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(TextPicture, FontSizeIsClampedToEightToTwelve) {
    QWidget window;
    iPic picture(&window);
    // Pairs of size given and size expected, covering sizes above, inside and below the range.
    const std::pair<int, int> cases[] = {{20, 12}, {13, 12}, {12, 12}, {10, 10}, {8, 8}, {3, 8}};
    for (const auto& [given, expected] : cases) {
        picture.setFontSize(given);
        EXPECT_EQ(picture.FontSize(), expected) << given;
    }
}

TEST(TextPicture, TextSitsInTheLowerRightCornerAndRedIsCutOut) {
    QWidget window;
    iPic picture(&window);
    QPixmap back(100, 40);
    back.fill(Qt::blue);
    QPainter painter(&back);
    // A red 10 x 10 corner, expected to come out transparent at 5, 5 while the blue around it
    // stays.
    painter.fillRect(0, 0, 10, 10, Qt::red);
    painter.end();
    picture.setBackPic(back);
    picture.setText("12");
    // Setting the picture resizes the widget to it.
    EXPECT_EQ(picture.size(), QSize(100, 40));

    const QImage& surface = picture.Surface();
    // White pixels are taken as the text. Their leftmost, rightmost and lowest columns and rows
    // show it sits in the lower-right corner, not centred.
    int left = surface.width(), right = -1, bottom = -1;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.pixel(x, y) == qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_GE(right, 95);
    EXPECT_GT(left, 70); // flush right, not centred
    EXPECT_GE(bottom, 30);
    EXPECT_EQ(qAlpha(surface.pixel(5, 5)), 0);
    EXPECT_EQ(surface.pixel(50, 5), qRgb(0, 0, 255));
}

TEST(TextPicture, NothingIsDrawnWithoutAPicture) {
    QWidget window;
    iPic picture(&window);
    picture.Move(0, 0, 30, 30);
    picture.setText("99");
    const QImage& surface = picture.Surface();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            ASSERT_EQ(qAlpha(surface.pixel(x, y)), 0);
}

} // namespace
} // namespace corvana
