/*
 * Tests BuildPalette and ToIndexed on images built here: a 64 by 64 gradient with far more than
 * 256 colours, and a four-pixel image with three distinct colours. The tests check that the
 * palette stays within 256 entries and that pure white comes only from pure white. They also check
 * that see-through pixels get the transparent index, that a few colours are kept exactly with no
 * transparent index, and that many colours stay within fixed error bounds.
 */
#include "gif_palette.h"

#include <QColor>
#include <QSet>
#include <gtest/gtest.h>

namespace corvana::resgen {
namespace {

// A gradient of far more than 256 colours with a pure white and an almost white patch.
QImage Busy() {
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    for (int i = 0; i < 8; ++i) {
        // The first 8 pixels of row 0 become pure white, those of row 1 near white at 254, and
        // those of row 2 see-through with alpha 40.
        image.setPixel(i, 0, qRgb(255, 255, 255));
        image.setPixel(i, 1, qRgb(254, 254, 254));
        image.setPixel(i, 2, qRgba(10, 20, 30, 40));
    }
    return image;
}

TEST(GifPalette, PureWhiteStaysExactAndNothingElseBecomesWhite) {
    const QImage image = Busy();
    const GifPalette palette = BuildPalette({image});
    ASSERT_LE(palette.colours.size(), 256);
    const QImage indexed = ToIndexed(image, palette);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Only red, green and blue are compared. White output must come from white input
            // alone, so the 254 patch must not be rounded up to white.
            const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
            const QRgb out = indexed.color(indexed.pixelIndex(x, y));
            EXPECT_EQ(qRgb(qRed(out), qGreen(out), qBlue(out)) == qRgb(255, 255, 255), white)
                << x << "," << y;
        }
    }
}

TEST(GifPalette, SeeThroughPixelsTakeTheTransparentIndex) {
    const QImage image = Busy();
    const GifPalette palette = BuildPalette({image});
    ASSERT_GE(palette.transparentIndex, 0);
    const QImage indexed = ToIndexed(image, palette);
    // (3,2) lies in the alpha-40 patch, while (3,3) is an opaque gradient pixel that must not
    // share the transparent index.
    EXPECT_EQ(indexed.pixelIndex(3, 2), palette.transparentIndex);
    EXPECT_NE(indexed.pixelIndex(3, 3), palette.transparentIndex);
}

TEST(GifPalette, FewColoursAreKeptExactly) {
    QImage image(4, 1, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(1, 2, 3), qRgb(200, 0, 0), qRgb(254, 254, 254), qRgb(1, 2, 3)};
    for (int x = 0; x < 4; ++x)
        image.setPixel(x, 0, colours[x]);
    const GifPalette palette = BuildPalette({image});
    // The first and last pixels repeat one colour, so four pixels give three entries, and with no
    // see-through pixel the transparent index stays -1.
    EXPECT_EQ(palette.colours.size(), 3);
    EXPECT_EQ(palette.transparentIndex, -1);
    const QImage indexed = ToIndexed(image, palette);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(indexed.color(indexed.pixelIndex(x, 0)) | 0xFF000000, colours[x]);
}

TEST(GifPalette, ManyColoursStayClose) {
    const QImage image = Busy();
    const QImage indexed = ToIndexed(image, BuildPalette({image}));
    int worst = 0;
    long total = 0;
    // Rows 0 to 2, which hold the white, near-white and see-through patches, are left out of the
    // error count.
    for (int y = 3; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb in = image.pixel(x, y);
            const QRgb out = indexed.color(indexed.pixelIndex(x, y));
            const int error = std::abs(qRed(in) - qRed(out)) + std::abs(qGreen(in) - qGreen(out)) +
                              std::abs(qBlue(in) - qBlue(out));
            worst = std::max(worst, error);
            total += error;
        }
    EXPECT_LE(worst, 80);
    // About a dozen levels per channel on average: what 253 boxes leave over a noisy cube.
    EXPECT_LE(total / (61 * 64), 36);
}

} // namespace
} // namespace corvana::resgen
