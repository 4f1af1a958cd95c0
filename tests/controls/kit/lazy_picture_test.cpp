/*
 * Tests that pictures given as painting functions are made lazily. A picture box runs its painter
 * only when it is drawn or its Picture is read, then keeps the result, so later draws and copies
 * reuse it. A side window does the same for its background. CountingPainter counts each run so the
 * tests can tell a stored picture from a fresh one.
 */
#include "controls/kit/picture_box.h"
#include "controls/windows/side_window.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// A painter that counts its runs and paints a small red square.
struct CountingPainter {
    int runs = 0;
    // The returned function captures this, so the painter must outlive every control that is given
    // the function.
    std::function<QPixmap()> Paint() {
        return [this] {
            ++runs;
            QPixmap picture(10, 10);
            picture.fill(Qt::red);
            return picture;
        };
    }
};

QRgb CornerOf(QWidget& widget) {
    // Renders the widget and reads its top-left pixel, which makes the control paint.
    return widget.grab().toImage().pixel(0, 0);
}

TEST(LazyPicture, APictureBoxPaintsOnlyWhenDrawnOrAskedForAndThenOnce) {
    QWidget table;
    table.resize(40, 40);
    PictureBox shown(&table);
    PictureBox hidden(&table);
    CountingPainter shownPainter;
    CountingPainter hiddenPainter;
    shown.setPicture(shownPainter.Paint());
    hidden.setPicture(hiddenPainter.Paint());
    shown.resize(10, 10);
    // hidden is never drawn, so only reading its Picture can run its painter.
    hidden.hide();
    table.show();
    QApplication::processEvents();

    EXPECT_EQ(hiddenPainter.runs, 0);
    EXPECT_EQ(CornerOf(shown), qRgb(255, 0, 0));
    // The second grab reuses the stored picture, so the run count stays at 1.
    EXPECT_EQ(CornerOf(shown), qRgb(255, 0, 0));
    EXPECT_EQ(shownPainter.runs, 1);

    // Reading Picture runs the hidden box's painter once and yields its 10 by 10 result.
    EXPECT_EQ(hidden.Picture().size(), QSize(10, 10));
    PictureBox copy(&table);
    copy.CopyStateFrom(hidden);
    // CopyStateFrom shares the stored pixmap without running the painter again.
    EXPECT_EQ(copy.Picture().cacheKey(), hidden.Picture().cacheKey());
    EXPECT_EQ(hiddenPainter.runs, 1);
}

TEST(LazyPicture, ASideWindowPaintsItsBackgroundWhenFirstShown) {
    QWidget table;
    SideWindow window(&table, 10, 10, Qt::LeftButton);
    CountingPainter painter;
    window.setBackground(painter.Paint());
    QApplication::processEvents();
    // Processing events alone leaves the background painter unrun.
    EXPECT_EQ(painter.runs, 0);

    EXPECT_EQ(CornerOf(window), qRgb(255, 0, 0));
    EXPECT_EQ(CornerOf(window), qRgb(255, 0, 0));
    EXPECT_EQ(painter.runs, 1);
}

} // namespace
} // namespace corvana
