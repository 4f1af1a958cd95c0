/*
 * Tests ucAniGIF playback under a ManualTimerDriver on a ManualClock, so frames change only when a
 * test calls Advance. Animations come from SolidGif: frames of 100 ms unless stated, each filled
 * with its own colour, so the centre colour names the frame. Through setAction, the tests use 0 to
 * stop and empty, 1 to run, 2 to pause, 3 to step and pause, and 4 to restart, and read back 0, 1
 * or 2 from Action. Further tests cover the loop budget, the minimum delay, delayed start, stretch
 * modes, mirroring, transparency, mouse units and pointers.
 */
#include "controls/kit/manual_timer_driver.h"
#include "controls/solid_gif.h"
#include "controls/uc_ani_gif.h"

#include <QCursor>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace corvana {
namespace {

using testing_gif::Centre;
using testing_gif::Frame;
using testing_gif::IndexedImage;
using testing_gif::kColours;
using testing_gif::SolidGif;

class AnimatedGifTest : public testing::Test {
protected:
    // The window is shown because hiding the control pauses it, and a hidden control would not
    // play.
    AnimatedGifTest() {
        player_.Move(0, 0, 20, 10);
        window_.show();
    }

    // The frame on show after each of `steps` advances of `ms`.
    std::vector<int> Frames(int steps, int ms) {
        std::vector<int> seen;
        for (int i = 0; i < steps; ++i) {
            driver_.Advance(ms);
            seen.push_back(player_.CurrentFrame());
        }
        return seen;
    }

    ManualClock clock_;
    ManualTimerDriver driver_{clock_};
    QWidget window_;
    ucAniGIF player_{&window_, &driver_};
};

// Two loops of three frames: after the 20 ms start, each 100 ms step gives 2, 3, 1, 2, 3, and the
// sixth ends the budget and blanks the control. LoopsEnded fires once, and neither more time nor
// setAction(1) restarts it.
TEST_F(AnimatedGifTest, PlaysTheLoopBudgetThenBlanks) {
    ASSERT_TRUE(player_.LoadAnimatedGIF_Array(SolidGif(3)));
    QSignalSpy ended(&player_, &ucAniGIF::LoopsEnded);
    player_.setLoops(2);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    driver_.Advance(20); // the first step waits 20 ms, then each frame its 100 ms
    EXPECT_EQ(Frames(6, 100), (std::vector<int>{2, 3, 1, 2, 3, 0}));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(player_.ShownImage().isNull());
    EXPECT_EQ(player_.Action(), 0);
    EXPECT_EQ(player_.LoopsRemaining(), -1);
    driver_.Advance(1000);
    EXPECT_EQ(ended.count(), 1);
    player_.setAction(1); // stays blank until loaded again
    EXPECT_EQ(player_.Action(), 0);
}

// A loop count of 0 in the file means endless play: 20 + 3000 ms is 30 steps, ten full loops, so
// frame 1 is back. Stopping then empties the control.
TEST_F(AnimatedGifTest, ZeroLoopsPlayForever) {
    player_.LoadAnimatedGIF_Array(SolidGif(3, 10, 0));
    EXPECT_EQ(player_.loops(), 0);
    EXPECT_EQ(player_.LoopsRemaining(), 0);
    driver_.Advance(20 + 100 * 30);
    EXPECT_EQ(player_.Action(), 1);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    player_.setAction(0);
    EXPECT_EQ(player_.LoopsRemaining(), -1);
    EXPECT_EQ(player_.FrameCount(), 0);
}

// Each load takes the file's loop count; setLoops(-5) stores 5.
TEST_F(AnimatedGifTest, EveryLoadTakesTheFilesLoopCount) {
    player_.LoadAnimatedGIF_Array(SolidGif(2, 10, 3));
    EXPECT_EQ(player_.loops(), 3);
    EXPECT_EQ(player_.LoopsRemaining(), 3);
    player_.setLoops(-5);
    EXPECT_EQ(player_.loops(), 5);
}

// A delay of 0 is raised to the default minimum of 50 ms. Settings are clamped to 10..32700, so 5
// gives 10 and 40000 gives 32700. The tick already armed still runs 50 ms, and only the next is
// armed at 70.
TEST_F(AnimatedGifTest, DelaysBelowTheMinimumUseTheMinimum) {
    player_.LoadAnimatedGIF_Array(SolidGif(3, 0));
    driver_.Advance(20);
    EXPECT_EQ(driver_.MsUntilTick(player_.PlaybackTimer()), 50);
    const std::pair<int, int> clamps[] = {{5, 10}, {40000, 32700}, {70, 70}};
    for (const auto& [given, expected] : clamps) {
        player_.setMinFrameDelay(given);
        EXPECT_EQ(player_.MinFrameDelay(), expected);
    }
    driver_.Advance(50); // the new minimum applies when the timer is armed next
    EXPECT_EQ(player_.CurrentFrame(), 2);
    EXPECT_EQ(driver_.MsUntilTick(player_.PlaybackTimer()), 70);
}

// 300 ms frames: 20 + 300 + 300 ms reaches frame 3. A step there wraps to frame 1 and pauses;
// resuming arms the full 300 ms for frame 1.
TEST_F(AnimatedGifTest, StepOnTheLastFrameWrapsAndPauses) {
    player_.LoadAnimatedGIF_Array(SolidGif(3, 30));
    driver_.Advance(20 + 300 + 300);
    ASSERT_EQ(player_.CurrentFrame(), 3);
    player_.setAction(3);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    EXPECT_EQ(player_.Action(), 2);
    driver_.Advance(1000);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    player_.setAction(1);
    EXPECT_EQ(driver_.MsUntilTick(player_.PlaybackTimer()), 300);
    EXPECT_EQ(Frames(1, 300), (std::vector<int>{2}));
}

// Pause is refused when the animation is stopped, so Action stays 0.
TEST_F(AnimatedGifTest, PauseLeavesAStoppedAnimationStopped) {
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    player_.setAction(0);
    player_.setAction(2);
    EXPECT_EQ(player_.Action(), 0);
}

// Hiding pauses at frame 2, and time does not move it; showing resumes, and the next 100 ms shows
// frame 3.
TEST_F(AnimatedGifTest, HidingPausesAndShowingResumes) {
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    driver_.Advance(20 + 100);
    ASSERT_EQ(player_.CurrentFrame(), 2);
    player_.hide();
    EXPECT_EQ(player_.Action(), 2);
    driver_.Advance(1000);
    EXPECT_EQ(player_.CurrentFrame(), 2);
    player_.show();
    EXPECT_EQ(player_.Action(), 1);
    EXPECT_EQ(Frames(1, 100), (std::vector<int>{3}));
}

// After 20 + 200 ms frame 3 is on show; restart goes back to frame 1, running, and frame 2 follows
// after 100 ms.
TEST_F(AnimatedGifTest, RestartShowsFrameOneAndPlays) {
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    driver_.Advance(20 + 200);
    player_.setAction(4);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    EXPECT_EQ(player_.Action(), 1);
    EXPECT_EQ(Frames(1, 100), (std::vector<int>{2}));
}

// During the 20 ms start wait, Action already reads 1 and setAction(1) leaves the wait as it is:
// at 20 ms frame 1 gets its full 100 ms.
TEST_F(AnimatedGifTest, DelayedStartShowsFrameOneAndReadsRunning) {
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    EXPECT_EQ(Centre(player_), kColours[0]);
    EXPECT_EQ(player_.Action(), 1);
    driver_.Advance(19);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    player_.setAction(1); // running already: nothing changes
    driver_.Advance(1);
    EXPECT_EQ(driver_.MsUntilTick(player_.PlaybackTimer()), 100);
}

// A pause during the start wait holds frame 1 for 100 ms. A step then shows frame 2 (green), and
// resuming shows frame 3 (blue) after 100 ms, so no frame is skipped.
TEST_F(AnimatedGifTest, PausingDuringTheDelayedStartLosesNoFrame) {
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    player_.setAction(2);
    driver_.Advance(100);
    EXPECT_EQ(player_.Action(), 2);
    player_.setAction(3);
    EXPECT_EQ(Centre(player_), kColours[1]);
    player_.setAction(1);
    driver_.Advance(100);
    EXPECT_EQ(Centre(player_), kColours[2]);
}

// Mode 7 is ignored and mode 2 kept. Mode 2 loads stopped on frame 1, and hiding then showing the
// control starts it.
TEST_F(AnimatedGifTest, DelayModesTwoAndThreeWaitToBeStarted) {
    player_.setDelayAnimation(2);
    player_.setDelayAnimation(7); // ignored
    EXPECT_EQ(player_.DelayAnimation(), 2);
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    driver_.Advance(1000);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    EXPECT_EQ(player_.Action(), 0);
    player_.hide();
    player_.show();
    EXPECT_EQ(player_.Action(), 1);
    EXPECT_EQ(Frames(1, 100), (std::vector<int>{2}));
}

// Mode 0 has no 20 ms start wait, so the first 100 ms already shows frame 2.
TEST_F(AnimatedGifTest, ModeZeroStartsAtOnce) {
    player_.setDelayAnimation(0);
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    EXPECT_EQ(Frames(1, 100), (std::vector<int>{2}));
}

// reportOver fires once, when frame 3, the last, appears at 20 + 200 ms, and carries that frame
// number.
TEST_F(AnimatedGifTest, ReportsWhenTheLastFrameIsShown) {
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    QSignalSpy over(&player_, &ucAniGIF::reportOver);
    driver_.Advance(20 + 200);
    ASSERT_EQ(over.count(), 1);
    EXPECT_EQ(over.at(0).at(0).toInt(), 3);
}

// Both ways leave the same empty state: clearing with an empty array, and a 13-byte buffer with a
// "GIF88a" signature that the load rejects. Each resets the size and frame count and disarms the
// playback timer.
TEST_F(AnimatedGifTest, FailedLoadsAndClearingEmptyTheControl) {
    const std::function<void(ucAniGIF&)> empties[] = {
        [](ucAniGIF& player) { player.setAnimatedGIF({}); },
        [](ucAniGIF& player) {
            EXPECT_FALSE(player.LoadAnimatedGIF_Array(QByteArray("GIF88a\0\0\0\0\0\0\0", 13)));
        },
    };
    for (size_t i = 0; i < std::size(empties); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(player_.LoadAnimatedGIF_Array(SolidGif(3)));
        ASSERT_GT(player_.ActualWidth(), 0);
        empties[i](player_);
        EXPECT_EQ(player_.FrameCount(), 0);
        EXPECT_EQ(player_.LoopsRemaining(), -1);
        EXPECT_EQ(player_.ActualWidth(), 0);
        EXPECT_EQ(player_.ActualHeight(), 0);
        EXPECT_TRUE(player_.ShownImage().isNull());
        EXPECT_FALSE(driver_.IsArmed(player_.PlaybackTimer()));
    }
}

// After a step, frame 2 is on show, and AnimatedGIF encodes it as a 20 x 10 GIF that QImage reads
// back green. After a stop it returns an empty array.
TEST_F(AnimatedGifTest, ShownFrameReadsBackAsAOneFrameGif) {
    player_.LoadAnimatedGIF_Array(SolidGif(3));
    player_.setAction(3);
    QImage frame = QImage::fromData(player_.AnimatedGIF(), "GIF");
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(20, 10));
    EXPECT_EQ(frame.pixel(3, 3), kColours[1]);
    player_.setAction(0);
    EXPECT_TRUE(player_.AnimatedGIF().isEmpty());
}

// A one-frame picture arms no timer, so Action is 0. Stretch 5 is ignored and stretch 1 is kept;
// switching to 2 keeps frame 1 and its colour.
TEST_F(AnimatedGifTest, InvalidOrUnchangedStretchChangesNothing) {
    ASSERT_TRUE(player_.LoadAnimatedGIF_Array(SolidGif(1)));
    EXPECT_EQ(player_.Action(), 0); // a still picture has no timer
    player_.setStretch(5);
    player_.setStretch(1);
    EXPECT_EQ(player_.Stretch(), 1);
    player_.setStretch(2);
    EXPECT_EQ(player_.CurrentFrame(), 1);
    EXPECT_EQ(Centre(player_), kColours[0]);
}

// One row of the stretch table: the mode, the size the container gives, and the size the control
// ends up with.
struct StretchCase {
    int stretch;
    QSize control;
    QSize fitted;
};

class AnimatedGifStretchTest : public AnimatedGifTest,
                               public testing::WithParamInterface<StretchCase> {};

// The stretch is set before the load, then the container moves the control. The bottom-right pixel
// of the grab is red, so the picture reaches the fitted corner.
TEST_P(AnimatedGifStretchTest, ControlFitsTheDrawnSize) {
    const QSize control = GetParam().control;
    player_.setStretch(GetParam().stretch);
    player_.LoadAnimatedGIF_Array(SolidGif(2));            // 20 x 10
    player_.Move(0, 0, control.width(), control.height()); // the container resizes it
    EXPECT_EQ(player_.size(), GetParam().fitted);
    const QImage shot = player_.grab().toImage();
    EXPECT_EQ(shot.pixel(GetParam().fitted.width() - 1, GetParam().fitted.height() - 1),
              kColours[0]);
}

// For a 20 x 10 picture given 40 x 60: mode 1 keeps 2:1 at the width (40 x 20), mode 2 fills 40 x
// 60, and modes 0, 3 and 4 give 20 x 10. Mode 3 given 10 x 10 gives 10 x 5, and mode 0 given 10 x
// 4 keeps 10 x 4.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatedGifStretchTest,
    testing::Values(StretchCase{0, {40, 60}, {20, 10}}, StretchCase{1, {40, 60}, {40, 20}},
                    StretchCase{2, {40, 60}, {40, 60}}, StretchCase{3, {40, 60}, {20, 10}},
                    StretchCase{3, {10, 10}, {10, 5}}, StretchCase{4, {40, 60}, {20, 10}},
                    StretchCase{0, {10, 4}, {10, 4}}));

// Mirroring frame 1 moves its pixels 0..9 to 29..20: red 0..4 lands on 25..29 and blue 5..9 on
// 20..24, hence blue at 22 and red at 27. Pixel 2 shows the black canvas, since frame 2 is not yet
// on show. A control mirrored before loading shows the same result.
TEST(AnimatedGifMirror, FrameAtTheLeftEdgeShowsFlippedAtTheRight) {
    // 30 wide: frame 1 at 0,0 (10 x 10, left half red, right half blue), frame 2 at 20,0.
    GifWriterOptions options;
    options.width = 30;
    options.height = 10;
    options.globalColourTable = kColours;
    QImage first = IndexedImage(10, 10, kColours);
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            first.setPixel(x, y, 2);
    QImage second = IndexedImage(10, 10, kColours);
    second.fill(1);
    const QByteArray gif = WriteGif(options, {Frame(first), Frame(second, 20, 0)});

    QWidget window;
    ucAniGIF player(&window);
    player.Move(0, 0, 30, 10);
    player.setStretch(0);
    player.LoadAnimatedGIF_Array(gif);
    player.setMirrored(1);
    const QImage& shown = player.ShownImage();
    EXPECT_EQ(shown.pixel(2, 5), qRgb(0, 0, 0)); // the opaque canvas
    EXPECT_EQ(shown.pixel(22, 5), kColours[2]);
    EXPECT_EQ(shown.pixel(27, 5), kColours[0]);
    player.setMirrored(4); // ignored
    EXPECT_EQ(player.Mirrored(), 1);

    ucAniGIF preset(&window); // mirrored before loading: frames arrive flipped
    preset.Move(0, 0, 30, 10);
    preset.setMirrored(1);
    preset.LoadAnimatedGIF_Array(gif);
    EXPECT_EQ(preset.ShownImage().pixel(27, 5), kColours[0]);
}

// Index 3 is transparent, so only the red top row is drawn. With the control at 5,5, table pixel
// (8,5) is that row and is red, while (8,10) is control row 5 and shows the table's green.
TEST(AnimatedGifBackground, TransparentPixelsShowTheContainer) {
    GifWriterOptions options;
    options.width = 10;
    options.height = 10;
    options.globalColourTable = kColours;
    QImage image = IndexedImage(10, 10, kColours);
    image.fill(3);
    for (int x = 0; x < 10; ++x)
        image.setPixel(x, 0, 0);
    GifWriterFrame frame = Frame(image);
    frame.transparentIndex = 3;
    const QByteArray gif = WriteGif(options, {frame, frame});

    QWidget table;
    table.setAutoFillBackground(true);
    QPalette colours = table.palette();
    colours.setColor(QPalette::Window, QColor(0, 100, 0));
    table.setPalette(colours);
    table.resize(40, 40);
    ucAniGIF player(&table);
    player.Move(5, 5, 10, 10);
    player.LoadAnimatedGIF_Array(gif);
    const QImage shot = table.grab().toImage();
    EXPECT_EQ(shot.pixel(8, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(8, 10), qRgb(0, 100, 0));
}

// The press at pixel (10, 5) arrives as 150, 75 twips, at 15 per pixel, in MouseDown's third and
// fourth arguments.
TEST(AnimatedGifMouse, PositionsAreInTheContainersUnits) {
    QWidget form;
    ucAniGIF player(&form);
    player.Move(0, 0, 40, 40);
    player.setContainerScale(ScaleMode::Twips);
    QSignalSpy downs(&player, &ucAniGIF::MouseDown);
    QTest::mousePress(&player, Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(2).toFloat(), 150.0f);
    EXPECT_EQ(downs.at(0).at(3).toFloat(), 75.0f);
}

// Stock values 1..15 (4 is not in this table) give the listed shapes. Invalid values leave the
// last one set, 15, in place, and 0 unsets the control's cursor so the container's pointer shows.
TEST(AnimatedGifPointer, StockPointersShowTheirShapesAndOtherValuesAreIgnored) {
    QWidget form;
    ucAniGIF player(&form);
    const std::pair<int, Qt::CursorShape> shapes[] = {
        {1, Qt::ArrowCursor},      {2, Qt::CrossCursor},      {3, Qt::IBeamCursor},
        {5, Qt::SizeAllCursor},    {6, Qt::SizeBDiagCursor},  {7, Qt::SizeVerCursor},
        {8, Qt::SizeFDiagCursor},  {9, Qt::SizeHorCursor},    {10, Qt::UpArrowCursor},
        {11, Qt::WaitCursor},      {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
        {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor},
    };
    for (const auto& [pointer, shape] : shapes) {
        player.setMousePointer(pointer);
        EXPECT_EQ(player.MousePointer(), pointer);
        EXPECT_EQ(player.cursor().shape(), shape) << pointer;
    }
    for (const int invalid : {-1, 16, 98, 100, 70000}) {
        player.setMousePointer(invalid);
        EXPECT_EQ(player.MousePointer(), 15) << invalid;
        EXPECT_EQ(player.cursor().shape(), Qt::SizeAllCursor) << invalid;
    }
    player.setMousePointer(0);
    EXPECT_FALSE(player.testAttribute(Qt::WA_SetCursor)); // the container's pointer shows
}

// Pointer 99 sets no cursor until an icon is given, then shows the icon as a bitmap cursor;
// removing the icon sets the pointer back to 0 and unsets the cursor.
TEST(AnimatedGifPointer, PointerNinetyNineShowsTheIconUntilTheIconIsRemoved) {
    QWidget form;
    ucAniGIF player(&form);
    player.setMousePointer(99);
    EXPECT_FALSE(player.testAttribute(Qt::WA_SetCursor)); // no icon yet
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    player.setMouseIcon(icon);
    EXPECT_EQ(player.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(player.cursor().pixmap().toImage().pixel(3, 3), QColor(Qt::blue).rgb());
    EXPECT_EQ(player.MouseIcon().size(), QSize(16, 16));
    player.setMouseIcon({});
    EXPECT_EQ(player.MousePointer(), 0);
    EXPECT_FALSE(player.testAttribute(Qt::WA_SetCursor));
}

} // namespace
} // namespace corvana
