/*
 * Drives the title bar of a framed table window with synthetic mouse events, and checks the button
 * looks, the exit signal, minimising and dragging. Each ImageControl array shows its current
 * picture in element 0 and holds its looks in elements 1 to 3. In these tests 1 is the normal
 * look, 2 the hover look and 3 the pressed look. The fixture builds the laid-out table first and
 * then the lobby link, fault trap and side window registry that TitleBar takes. The tests send
 * events straight to the form's controls and expect the bar to react to them.
 */
#include "laid_out_table.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "table/side_windows.h"
#include "table/title_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Builds the event at a point local to the widget, taking the global position from where the
// widget is now, and delivers it with sendEvent, so the next line already sees its effect. button
// is the button that changed; held is the set of buttons down after the event.
void Mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton,
           Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void MoveOver(QWidget& widget, QPointF at = {4, 4}) {
    Mouse(widget, QEvent::MouseMove, at);
}

class TitleBarTest : public testing::Test {
protected:
    // Element 0 is the visible control, so comparing its image with a look element tells which
    // look is on show.
    QImage Shown(ControlArray<ImageControl>& button) { return button[0].Picture().toImage(); }
    QImage Look(ControlArray<ImageControl>& button, int look) {
        return button[look].Picture().toImage();
    }
    // A point of the bare window surface: the gap between the two buttons.
    QPointF Gap() { return {f.ImgMin[0].Left() + f.ImgMin[0].Width() + 1, f.ImgMin[0].Top() + 4}; }

    // Members are built in declaration order. f refers into table, lobby needs lobbyDir's path,
    // trap needs lobby, windows needs trap, and bar needs all of them, so this order must be kept.
    test::LaidOutTable table{test::kFramedScreen};
    MainForm& f = table.form;
    QTemporaryDir lobbyDir;
    LobbyLink lobby{lobbyDir.path()}; // no title: the trap's restore does nothing
    FaultTrap trap{lobby};
    SideWindowRegistry windows{trap}; // what the strip does to side windows: side_windows_test
    TitleBar bar{f, table.state, windows, trap};
};

// Hovering close lights it and clears TitleButtonsNormal. While that flag is clear, a move onto
// minimise leaves minimise at look 1. Only a move over the bare surface sets the flag again and
// drops close back to look 1, after which minimise lights.
TEST_F(TitleBarTest, HoverLightsOneButtonUntilTheSurfaceResetsBoth) {
    MoveOver(f.ImgClose[0]);
    EXPECT_EQ(Shown(f.ImgClose), Look(f.ImgClose, 2));
    EXPECT_FALSE(table.state.TitleButtonsNormal);

    MoveOver(f.ImgMin[0]);
    EXPECT_EQ(Shown(f.ImgMin), Look(f.ImgMin, 1));

    MoveOver(f, Gap());
    EXPECT_TRUE(table.state.TitleButtonsNormal);
    EXPECT_EQ(Shown(f.ImgClose), Look(f.ImgClose, 1));

    MoveOver(f.ImgMin[0]);
    EXPECT_EQ(Shown(f.ImgMin), Look(f.ImgMin, 2));
}

// The release lands at x = -30, outside the 16-pixel button. So no exit is asked for, and close
// falls back to the hover look rather than the normal one. Only the later move over the drag strip
// restores look 1.
TEST_F(TitleBarTest, PressShowsPressedAndSlidingOffKeepsTheHoverLook) {
    QSignalSpy exits(&bar, &TitleBar::ExitRequested);
    MoveOver(f.ImgClose[0]);
    Mouse(f.ImgClose[0], QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Shown(f.ImgClose), Look(f.ImgClose, 3));
    Mouse(f.ImgClose[0], QEvent::MouseButtonRelease, {-30, 4}, Qt::LeftButton);
    EXPECT_EQ(Shown(f.ImgClose), Look(f.ImgClose, 2));
    EXPECT_EQ(exits.count(), 0);

    MoveOver(f.LbMove);
    EXPECT_EQ(Shown(f.ImgClose), Look(f.ImgClose, 1));
    EXPECT_EQ(f.LbMove.cursor().shape(), Qt::ArrowCursor);
}

// A press and release inside close emit ExitRequested once and leave the window as it was.
TEST_F(TitleBarTest, CloseClickAsksForTheExitAction) {
    QSignalSpy exits(&bar, &TitleBar::ExitRequested);
    Mouse(f.ImgClose[0], QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    Mouse(f.ImgClose[0], QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_FALSE(f.isMinimized());
}

TEST_F(TitleBarTest, MinimiseClickMinimisesTheWindow) {
    Mouse(f.ImgMin[0], QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    Mouse(f.ImgMin[0], QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton);
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
}

// Grabbing at (100,10) on the strip and moving to (160,35) shifts the window by (60,25). The press
// also switches the strip's cursor to the move shape.
TEST_F(TitleBarTest, DragMovesTheWindowWithThePointer) {
    const QPoint start = f.pos();

    Mouse(f.LbMove, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(bar.Dragging());
    EXPECT_EQ(f.LbMove.cursor().shape(), Qt::SizeAllCursor);
    Mouse(f.LbMove, QEvent::MouseMove, {160, 35}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.pos(), start + QPoint(60, 25));
    // The strip has moved along, so the pointer 10 further right is 10 right of the grab.
    Mouse(f.LbMove, QEvent::MouseMove, {110, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.pos(), start + QPoint(70, 25));

    // After release, further moves over the strip leave the window where it is and the cursor back
    // to an arrow.
    Mouse(f.LbMove, QEvent::MouseButtonRelease, {110, 10}, Qt::LeftButton);
    EXPECT_FALSE(bar.Dragging());
    MoveOver(f.LbMove, {130, 10});
    EXPECT_EQ(f.pos(), start + QPoint(70, 25));
    EXPECT_EQ(f.LbMove.cursor().shape(), Qt::ArrowCursor);
}

// A right-button press, move and release neither start a drag nor move the window.
TEST_F(TitleBarTest, RightButtonDoesNotDrag) {
    const QPoint start = f.pos();
    Mouse(f.LbMove, QEvent::MouseButtonPress, {100, 10}, Qt::RightButton, Qt::RightButton);
    Mouse(f.LbMove, QEvent::MouseMove, {160, 35}, Qt::NoButton, Qt::RightButton);
    Mouse(f.LbMove, QEvent::MouseButtonRelease, {160, 35}, Qt::RightButton);
    EXPECT_EQ(f.pos(), start);
    EXPECT_FALSE(bar.Dragging());
}

} // namespace
} // namespace corvana
