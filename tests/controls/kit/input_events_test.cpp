/*
 * Tests how the kit reports mouse and key input. A press or move over a visible, enabled child
 * goes to that child and not to the container under it. A disabled child swallows input without
 * passing it up, and KeyDown carries a key code with a shift mask. The fixture puts one image
 * control on a shown picture box, with mouse tracking on both so plain moves are reported, and
 * spies record each MouseEvents signal.
 */
#include "controls/kit/image_control.h"
#include "controls/kit/key_events.h"
#include "controls/kit/picture_box.h"
#include "support/pointer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// A container with one picture on it that reports its own moves.
class OwnMouseEvents : public testing::Test {
protected:
    OwnMouseEvents() {
        // The box is a 200 by 100 top-level window; the picture covers 10 to 50 on both axes, so
        // (20, 20) hits it and (120, 60) hits only the box.
        box.Place({0, 0, 200, 100});
        box.setMouseTracking(true);
        picture.Place({10, 10, 40, 40});
        picture.setMouseTracking(true);
        box.show();
    }

    // Declared first so it exists when picture and the spies are built from it; members initialise
    // in declaration order.
    PictureBox box{nullptr};
    // Owned by box as its Qt child, which deletes it; the reference is only a handle.
    ImageControl& picture = *new ImageControl(&box);
    QSignalSpy boxDowns{&box.Mouse(), &MouseEvents::MouseDown};
    QSignalSpy boxMoves{&box.Mouse(), &MouseEvents::MouseMove};
    QSignalSpy boxClicks{&box.Mouse(), &MouseEvents::Click};
    QSignalSpy pictureDowns{&picture.Mouse(), &MouseEvents::MouseDown};
    QSignalSpy pictureMoves{&picture.Mouse(), &MouseEvents::MouseMove};
};

TEST_F(OwnMouseEvents, APressOnAChildIsTheChildsOnly) {
    test::ClickAt(box, {20, 20}, Qt::RightButton);
    ASSERT_EQ(pictureDowns.count(), 1);
    // MouseDown's first argument is the button code, 2 for the right button.
    EXPECT_EQ(pictureDowns.at(0).at(0).value<qint16>(), 2);
    EXPECT_EQ(boxDowns.count(), 0) << "Qt passes the untaken press up; the box must not see it";

    test::ClickAt(box, {120, 60}, Qt::LeftButton);
    EXPECT_EQ(boxDowns.count(), 1);
    EXPECT_EQ(boxClicks.count(), 1);
    EXPECT_EQ(pictureDowns.count(), 1);
}

TEST_F(OwnMouseEvents, AMoveOverAChildIsNoMoveOverTheContainer) {
    test::MoveAt(box, {20, 20});
    EXPECT_EQ(pictureMoves.count(), 1);
    EXPECT_EQ(boxMoves.count(), 0);
    test::MoveAt(box, {120, 60});
    EXPECT_EQ(boxMoves.count(), 1);

    picture.hide();
    test::MoveAt(box, {20, 20});
    // Once hidden, the picture no longer takes the move at (20, 20), so the box counts a second
    // move.
    EXPECT_EQ(boxMoves.count(), 2) << "a hidden child leaves the place to the container";
}

TEST_F(OwnMouseEvents, ADisabledControlReportsNothingAndItsContainerNeither) {
    QSignalSpy pictureClicks{&picture.Mouse(), &MouseEvents::Click};
    picture.setEnabled(false);
    test::ClickAt(box, {20, 20}, Qt::LeftButton);
    test::MoveAt(box, {20, 20});
    EXPECT_EQ(pictureDowns.count(), 0);
    EXPECT_EQ(pictureClicks.count(), 0);
    EXPECT_EQ(pictureMoves.count(), 0);
    EXPECT_EQ(boxDowns.count(), 0) << "the press belongs to the disabled child, not the box";
    EXPECT_EQ(boxMoves.count(), 0);

    picture.setEnabled(true);
    test::ClickAt(box, {20, 20}, Qt::LeftButton);
    // Once re-enabled, the picture receives the same click again.
    EXPECT_EQ(pictureClicks.count(), 1);
}

// One key press to send with its modifiers, plus the code and shift mask KeyDown should carry; in
// the cases below shift adds 1, control 2 and alt 4.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code; // 0: no event
    int shift;
};

// Each KeyCase runs once against a fresh picture box watched by KeyEvents.
class KeyCodes : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, KeyDownCarriesTheCodeAndShift) {
    PictureBox box{nullptr};
    KeyEvents keys{box};
    QSignalSpy downs(&keys, &KeyEvents::KeyDown);
    QTest::keyPress(&box, static_cast<Qt::Key>(GetParam().qtKey), GetParam().modifiers);
    if (GetParam().code == 0) {
        EXPECT_EQ(downs.count(), 0);
        return;
    }
    // The modifier keys come first, as their own key presses.
    ASSERT_GE(downs.count(), 1);
    // last() is the press of the key itself; argument 0 is the code and argument 1 the shift mask.
    EXPECT_EQ(downs.last().at(0).value<qint16>(), GetParam().code);
    EXPECT_EQ(downs.last().at(1).value<qint16>(), GetParam().shift);
}

// Covers function keys, a letter and a digit with modifiers, and modifier keys pressed alone,
// which report their own mask; Print gives no KeyDown.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCodes,
                         testing::Values(KeyCase{Qt::Key_F1, Qt::NoModifier, 112, 0},
                                         KeyCase{Qt::Key_F12, Qt::ShiftModifier, 123, 1},
                                         KeyCase{Qt::Key_Escape, Qt::NoModifier, 27, 0},
                                         KeyCase{Qt::Key_Alt, Qt::NoModifier, 18, 4},
                                         KeyCase{Qt::Key_C, Qt::ControlModifier, 67, 2},
                                         KeyCase{Qt::Key_7, Qt::AltModifier, 55, 4},
                                         KeyCase{Qt::Key_Space, Qt::NoModifier, 32, 0},
                                         KeyCase{Qt::Key_Home, Qt::NoModifier, 36, 0},
                                         KeyCase{Qt::Key_Shift, Qt::NoModifier, 16, 1},
                                         KeyCase{Qt::Key_Print, Qt::NoModifier, 0, 0}));

} // namespace
} // namespace corvana
