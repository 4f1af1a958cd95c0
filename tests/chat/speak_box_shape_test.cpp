/*
 * Checks SpeakBoxRegion against small pictures written as text. Picture turns each row of
 * characters into one row of an RGB32 image, and Drawn turns the resulting region back into rows
 * of '+' and ' ' over the picture's full size. Each ShapeCase pairs a picture and a key with the
 * rows expected. Across the cases, a key of 0 takes its colour from the top-left pixel, every
 * other run in a row is kept, and the last column is always dropped.
 */
#include "chat/speak_box_shape.h"
#include "controls/kit/vb_units.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

// Fixture pictures drawn as text: every character is one pixel of its own colour.
QColor ColourOf(QChar pixel) {
    // Any character other than the three listed becomes black, which no case uses as a key.
    switch (pixel.unicode()) {
    case '.':
        return QColor(255, 0, 255);
    case '#':
        return QColor(90, 70, 40);
    case 'o':
        return QColor(255, 250, 226);
    default:
        return QColor(0, 0, 0);
    }
}

QImage Picture(const QStringList& rows) {
    // The width comes from the first row only, so every row of a case must have the same length.
    QImage picture(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            picture.setPixelColor(x, y, ColourOf(rows[y][x]));
    return picture;
}

// The region drawn the same way: "+" inside, " " outside.
QStringList Drawn(const QRegion& region, QSize size) {
    // The region is sampled pixel by pixel over the picture's whole size, so the comparison also
    // catches stray area outside the region's bounding rectangle.
    QStringList rows;
    for (int y = 0; y < size.height(); ++y) {
        QString row;
        for (int x = 0; x < size.width(); ++x)
            row += region.contains(QPoint(x, y)) ? '+' : ' ';
        rows += row;
    }
    return rows;
}

// A key of 0 leaves the choice to SpeakBoxRegion, and the case names show it taking the top-left
// pixel; any other value is an explicit key colour.
struct ShapeCase {
    const char* name;
    QStringList picture;
    qint32 key;
    QStringList shape;
};

TEST(SpeakBoxRegion, KeepsTheRunsOfEveryRowThatAreNotTheKeyColour) {
    // Example from the second case: in ".#.oo.#." the key is '.', so columns 1, 3, 4 and 6 are
    // kept and the trailing '.' at column 7 is dropped anyway, giving " + ++ + ".
    const ShapeCase cases[] = {
        {"key from the top-left pixel", {"....", ".#o.", "...."}, 0, {"    ", " ++ ", "    "}},
        {"several runs in a row",
         {"........", ".#.oo.#.", "........"},
         0,
         {"        ", " + ++ + ", "        "}},
        {"a run reaching the last column leaves it out",
         {".....", "..#oo", ".####"},
         0,
         {"     ", "  ++ ", " +++ "}},
        {"a run starting in the last column is empty", {"....", "...#"}, 0, {"    ", "    "}},
        {"the top-left pixel is not the background",
         {"#...", "#.#.", "##.."},
         0,
         {" ++ ", " +  ", "  + "}},
        {"a key passed in overrides the top-left pixel",
         {".##o", ".#o."},
         qint32(VbRgb(90, 70, 40)),
         {"+   ", "+ + "}},
    };
    for (const ShapeCase& c : cases) {
        const QImage picture = Picture(c.picture);
        // The case name is streamed into the failure message so a failing row points to its case.
        EXPECT_EQ(Drawn(SpeakBoxRegion(picture, c.key), picture.size()), c.shape) << c.name;
    }
}

} // namespace
} // namespace corvana
