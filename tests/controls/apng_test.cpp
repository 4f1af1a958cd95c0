/*
 * Checks the APNG sprite-sheet player. Its loader lambda returns a PNG sheet for a type and id,
 * and a manual clock with a timer driver makes time advance only when a test calls Advance.
 * DigitSheet fills cell n with grey 20 n, so ShownGrey reads the shown cell number back from a
 * screen grab. The cases cover frame numbers that wrap on the sheet, Pause and Start with and
 * without a frame or interval, holding the timer while the control or its window is off show,
 * grids and sheets that are refused, drawing offsets, row-by-row cells and elements created
 * through a control array.
 */
#include "controls/apng.h"
#include "controls/kit/control_array.h"
#include "controls/kit/manual_timer_driver.h"

#include <QBuffer>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// A one-column sheet of `cells` cells of 22 x 29, cell n filled with grey level 20 n.
QByteArray DigitSheet(int cells) {
    // The sheet is 22 wide and 29 px per cell tall, so cell n starts at y = 29 n, for example cell
    // 7 at 203.
    QImage sheet(22, 29 * cells, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int n = 0; n < cells; ++n)
        painter.fillRect(0, 29 * n, 22, 29, QColor(20 * n, 20 * n, 20 * n));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    return png;
}

class SpriteSheetTest : public testing::Test {
protected:
    SpriteSheetTest() {
        player_.Move(0, 0, 22, 29);
        window_.show();
    }

    // The red channel at (10, 10) equals 20 times the shown cell on a DigitSheet: cell 7 reads
    // 140.
    int ShownGrey() { return qRed(player_.grab().toImage().pixel(10, 10)); }

    ManualClock clock_;
    // Members are built in declaration order, so the clock exists before the driver, and the
    // driver and window exist before player_ receives their addresses.
    ManualTimerDriver driver_{clock_};
    QWidget window_;
    APNG player_{[](const QString& type, int id) {
                     if (type != "APNG")
                         return QByteArray();
                     // Id 804 gives ten cells and 900 gives four. Every other id or type gets an
                     // empty array, which the tests use as an absent sheet (805).
                     return id == 804 ? DigitSheet(10) : id == 900 ? DigitSheet(4) : QByteArray();
                 },
                 &window_, &driver_};
};

TEST_F(SpriteSheetTest, PauseOnAFrameShowsThatCell) {
    // The grid numbers are columns then rows: one column of ten cells, matching the sheet.
    player_.LoadAnimation(804, 0, 0, 1, 10);
    player_.Pause(7);
    EXPECT_EQ(player_.ShownCell(), QRect(0, 203, 22, 29));
    EXPECT_EQ(ShownGrey(), 140);
}

TEST_F(SpriteSheetTest, FramesPastTheLastCellWrap) {
    player_.LoadAnimation(804, 0, 0, 1, 10);
    // Frame 12 on ten cells wraps to 12 mod 10 = 2, shown as grey 40.
    player_.Start(12);
    EXPECT_EQ(player_.Frame(), 2);
    EXPECT_EQ(ShownGrey(), 40);
    player_.Pause(9);
    // With -1 the player keeps its frame (9), so the first 100 ms tick wraps it to 0 and 300 ms
    // more bring it to 3.
    player_.Start(-1, 100);
    driver_.Advance(100);
    EXPECT_EQ(player_.Frame(), 0);
    driver_.Advance(300);
    EXPECT_EQ(player_.Frame(), 3);
}

TEST_F(SpriteSheetTest, PauseWithoutFrameStopsWhereItIs) {
    player_.LoadAnimation(804, 0, 0, 1, 10);
    // One 200 ms tick moves it from 4 to 5. Pause with no frame then freezes it there through the
    // next 2000 ms.
    player_.Start(4, 200);
    driver_.Advance(200);
    player_.Pause();
    driver_.Advance(2000);
    EXPECT_EQ(player_.Frame(), 5);
    EXPECT_EQ(ShownGrey(), 100);
}

TEST_F(SpriteSheetTest, IntervalZeroKeepsThePreviousOne) {
    player_.LoadAnimation(804, 0, 0, 1, 10);
    player_.Start(0, 0); // a fresh control has no interval yet: no tick
    EXPECT_FALSE(driver_.IsArmed(player_.FrameTimer()));
    player_.Start(-1, 100);
    // An interval of 0 keeps the 100 set just before, and the timer stays armed.
    player_.Start(-1, 0);
    EXPECT_EQ(player_.FrameTimer().Interval(), 100);
    EXPECT_TRUE(driver_.IsArmed(player_.FrameTimer()));
}

// A sheet off show does not wake the program for its cells (some run hidden for a whole
// session): it comes on show on the cell it would have reached.
TEST_F(SpriteSheetTest, OffShowTheTimerIsHeldAndTheCellsCatchUpOnShow) {
    player_.LoadAnimation(804, 0, 0, 1, 10);
    player_.hide();
    // While hidden the timer is enabled but not armed with the driver, so no ticks fire.
    player_.Start(2, 100);
    EXPECT_TRUE(player_.FrameTimer().Enabled());
    EXPECT_FALSE(driver_.IsArmed(player_.FrameTimer()));
    // 1250 ms at 100 ms per cell is 12 cells. The frame only catches up when the control comes on
    // show.
    driver_.Advance(1250);
    EXPECT_EQ(player_.Frame(), 2);
    player_.show();
    EXPECT_EQ(player_.Frame(), 4); // 12 cells on, on a sheet of 10
    EXPECT_EQ(ShownGrey(), 80);
    // One more interval after coming on show steps a single cell, from 4 to 5.
    driver_.Advance(100);
    EXPECT_EQ(player_.Frame(), 5);

    // The window going off show holds the timer as well.
    window_.hide();
    EXPECT_FALSE(driver_.IsArmed(player_.FrameTimer()));
    // 700 ms with the window off show is 7 cells, so the frame goes from 5 to 12 mod 10 = 2 on
    // show.
    driver_.Advance(700);
    window_.show();
    EXPECT_EQ(player_.Frame(), 2);
    EXPECT_TRUE(driver_.IsArmed(player_.FrameTimer()));
}

TEST_F(SpriteSheetTest, BadGridsAndAbsentSheetsChangeNothing) {
    // Zero rows is refused and so is the absent sheet 805, so no cell is ever shown.
    player_.LoadAnimation(804, 0, 0, 1, 0);
    player_.LoadAnimation(805, 0, 0, 1, 10);
    EXPECT_TRUE(player_.ShownCell().isEmpty());
    player_.LoadAnimation(804, 0, 0, 1, 10);
    player_.Pause(3);
    // After a good load paused on cell 3 (y = 87), an absent sheet and a grid with zero columns
    // both leave that cell in place.
    player_.LoadAnimation(805, 0, 0, 1, 10);
    player_.LoadAnimation(804, 0, 0, 0, 10);
    EXPECT_EQ(player_.ShownCell(), QRect(0, 87, 22, 29));
}

TEST_F(SpriteSheetTest, ANewSheetKeepsTheCounter) {
    player_.LoadAnimation(804, 0, 0, 1, 10);
    player_.Pause(5);
    // The counter 5 is kept and wraps on the four-cell sheet to 5 mod 4 = 1, the cell at y = 29.
    player_.LoadAnimation(900, 0, 0, 1, 4);
    EXPECT_EQ(player_.ShownCell(), QRect(0, 29, 22, 29));
    EXPECT_EQ(player_.Frame(), 1);
}

TEST_F(SpriteSheetTest, CellIsDrawnAtTheGivenOffset) {
    player_.Move(0, 0, 40, 40);
    // The cell is drawn from (10, 5) and covers up to (31, 33), so both corners show cell 9 (grey
    // 180) while the pixel at x = 9 lies outside it.
    player_.LoadAnimation(804, 10, 5, 1, 10);
    player_.Pause(9);
    const QImage shot = player_.grab().toImage();
    EXPECT_EQ(qRed(shot.pixel(10, 5)), 180);
    EXPECT_EQ(qRed(shot.pixel(31, 33)), 180);
    EXPECT_NE(shot.pixel(9, 5), shot.pixel(10, 5));
}

// Created digit cells read the same sheets and step on the same clock as the designed one, and
// the cells a shorter number no longer needs are destroyed.
TEST_F(SpriteSheetTest, ArrayElementsShareSheetsAndClockAndCanBeDestroyed) {
    player_.setTag("cell");
    // The designed control becomes element 0. Load(1) creates a new element with the same parent,
    // width and tag, and it starts hidden.
    ControlArray<APNG> cells(player_);
    APNG& second = cells.Load(1);
    EXPECT_EQ(second.parentWidget(), &window_);
    EXPECT_EQ(second.Geometry().width, 22);
    EXPECT_EQ(second.Tag(), "cell");
    EXPECT_TRUE(second.isHidden());
    second.LoadAnimation(804, 0, 0, 1, 10);
    second.show();
    second.Start(3, 100);
    // The new element steps on the shared driver: two 100 ms ticks move it from 3 to 5.
    driver_.Advance(200);
    EXPECT_EQ(second.Frame(), 5);

    const QPointer<APNG> watched(&second);
    // Unload destroys the widget itself, which the QPointer sees, and the upper bound drops back
    // to 0.
    cells.Unload(1);
    EXPECT_TRUE(watched.isNull());
    EXPECT_FALSE(cells.Exists(1));
    EXPECT_EQ(cells.UBound(), 0);
    // Unloading an element that is gone, or element 0, throws HandlerFault, and element 0 remains.
    EXPECT_THROW(cells.Unload(1), HandlerFault);
    EXPECT_THROW(cells.Unload(0), HandlerFault);
    EXPECT_TRUE(cells.Exists(0));
}

TEST(SpriteSheetGrid, CellsRunRowByRow) {
    QWidget window;
    // Only the sheet's size matters here, 40 x 20. Its pixels are never read.
    QImage sheet(40, 20, QImage::Format_ARGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    APNG player([&](const QString&, int) { return png; }, &window);
    player.LoadAnimation(1, 0, 0, 4, 2); // cells of 10 x 10
    // Cells are counted row by row over four columns, so cell 6 is row 1, column 2, at (20, 10).
    player.Pause(6);
    EXPECT_EQ(player.ShownCell(), QRect(20, 10, 10, 10));
}

} // namespace
} // namespace corvana
