/*
 * Tests the records windows against a real parent window. The fixture builds, in declaration
 * order, a temporary folder, a shown main window, the lobby link, the fault trap, the side-window
 * registry and the RecordsWindows. RecordsWindows is given the history file info.qx, the running
 * hand number and the zero-mark table. Settle mimics the settlement: it builds a sheet, bumps the
 * hand number, shows the sheet, then stores the hand. The tests cover lazy creation and centring,
 * what a settlement writes into both windows, reopening stored hands, the toolbar toggles,
 * zero-mark colours, Reset, HideWindows and dragging.
 */
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "rules/settle/settle_fixture.h"
#include "support/qt_printers.h"
#include "table/side_windows.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Four seats, seat 0 winning amount a, the others losing it.
SettleCase HandWorth(quint64 a) {
    SettleCase c;
    c.outcome.roomBase = 10;
    c.outcome.feeText = QStringLiteral("服务费");
    for (int s = 0; s < 4; ++s) {
        SeatOutcome& seat = c.outcome.seats[s];
        // One bit per seat, so seat 3 gets mask 8; places run 1 to 4 in seat order.
        seat.mask = static_cast<quint8>(1 << s);
        seat.place = static_cast<quint8>(s + 1);
        // Only seat 0 is flagged as the winner. All four seats carry the same amount a, so any
        // sign seen on the sheet comes from these flags.
        seat.won = seat.finalWon = s == 0;
        seat.subtotal = seat.total = seat.final = a;
    }
    return c;
}

class RecordsWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        // The main window is placed and shown before any records window exists, so its
        // frameGeometry is real when the windows centre on it.
        main_.setGeometry(100, 50, 1000, 700);
        main_.show();
    }

    // Settles one more hand through the windows, as the settlement does.
    void Settle(quint64 amount) {
        // Built without running totals, so each hand's figures stand alone.
        const SettleSheet sheet = test::Settle(HandWorth(amount));
        // The number goes up before showing, so the first hand is 1, the number OpenHand(1) and
        // the history sections use.
        ++curJuNum_;
        windows_.ShowSettlement(sheet, curJuNum_, names_, {});
        // Saving comes after showing, in the same order the settlement uses.
        windows_.SaveHandRecord(curJuNum_, names_);
    }

    // A plain click first makes the row current; then the double click. Both go to the viewport,
    // at the item's centre in viewport coordinates, because the list takes mouse input there.
    void DoubleClickRow(QListWidget& list, int row) {
        const QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Members are built in declaration order, so the folder exists before lobby_ and windows_ use
    // its path.
    QTemporaryDir dir_;
    QWidget main_;
    qint32 curJuNum_ = 0;
    HandMarkTable marks_{};
    SheetNames names_{{{"甲", "1"}, {"乙", "2"}, {"丙", ""}, {"丁", "3"}}};
    LobbyLink lobby_{dir_.path()}; // no title: the trap's restore does nothing
    FaultTrap trap_{lobby_};
    SideWindowRegistry sideWindows_{trap_};
    // Declared last because it holds the main window, hand number, marks, registry and trap, which
    // must already be built; it is also destroyed first.
    RecordsWindows windows_{
        main_, dir_.filePath("info.qx"), {curJuNum_, marks_}, sideWindows_, trap_};
};

// Neither window exists until its accessor is first called; later calls return the same object.
// For an outer rect 1000 wide at left 100, the sheet's x is (1000 - 662) / 2 + 100 = 269.
TEST_F(RecordsWindowsTest, WindowsAreCreatedOnFirstUseFramelessAndCentred) {
    EXPECT_TRUE(main_.findChildren<ScoreForm*>().isEmpty());
    EXPECT_TRUE(main_.findChildren<HeroForm*>().isEmpty());
    ScoreForm& score = windows_.Score();
    EXPECT_EQ(&windows_.Score(), &score);
    EXPECT_EQ(main_.findChildren<ScoreForm*>().size(), 1);
    EXPECT_TRUE(score.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(score.isVisible());
    EXPECT_EQ(score.size(), QSize(662, 506));
    const QRect outer = main_.frameGeometry();
    EXPECT_EQ(score.pos(), QPoint((outer.width() - 662) / 2 + outer.left(),
                                  (outer.height() - 506) / 2 + outer.top()));
    EXPECT_EQ(windows_.Hero().size(), QSize(666, 482));
}

// After two hands the sheet shows only the latest one (7), while the records table keeps one row
// per hand.
TEST_F(RecordsWindowsTest, SettlementFillsTheSheetAndTheRecordsTable) {
    Settle(40);
    Settle(7);
    ScoreForm& score = windows_.Score();
    HeroForm& hero = windows_.Hero();
    EXPECT_EQ(score.Lines(0), test::Settle(HandWorth(7)).seats[0].sheet);
    EXPECT_EQ(score.Lines(5), (QStringList{"", "最终分: -7金币"}));
    EXPECT_EQ(score.ID[2].Caption(), QStringLiteral("丙"));
    EXPECT_EQ(hero.Num.count(), 2);
    // The hand number is right-aligned with leading spaces.
    EXPECT_EQ(hero.Num.item(1)->text(), QStringLiteral("           2"));
    // Grade[s] is seat s's column and row r is hand r + 1: seat 0 won 40 in hand 1, and seat 3
    // lost 7 in hand 2.
    EXPECT_EQ(hero.Grade[0].item(0)->text(), "40");
    EXPECT_EQ(hero.Grade[3].item(1)->text(), "-7");
    // The sheet builder was given no running totals, so each caption shows one hand's amount.
    EXPECT_EQ(hero.sunScore[1].Caption(), "-7");
    EXPECT_EQ(score.ID[0].palette().color(QPalette::WindowText), QColor(kSheetWinRed));
}

// Three stored hands. Opening one swaps the sheet's content, and closing the sheet puts the latest
// hand (30) back.
TEST_F(RecordsWindowsTest, DoubleClickOpensAStoredHandAndClosingReturnsToTheLatest) {
    Settle(10);
    Settle(20);
    Settle(30);
    HeroForm& hero = windows_.Hero();
    hero.show();
    ScoreForm& score = windows_.Score();
    DoubleClickRow(hero.Grade[2], 0);
    EXPECT_TRUE(score.isVisible());
    // Hand 1 is opened from seat 2's column; the double click opens its row's hand whichever list
    // it lands in.
    EXPECT_EQ(score.Lines(6), (QStringList{" ", "最终分: -10金币"}));
    // Stored lines come back trimmed, empty ones as a single space.
    EXPECT_EQ(score.Lines(0).first(), QStringLiteral("初始：0"));
    // Rows stay together across the five lists.
    EXPECT_EQ(hero.Num.currentRow(), 0);
    EXPECT_EQ(hero.Grade[0].currentRow(), 0);
    // Row 1 of the number list opens hand 2.
    DoubleClickRow(hero.Num, 1);
    EXPECT_EQ(score.Lines(6), (QStringList{" ", "最终分: -20金币"}));

    // Image1[1] is the sheet's close control.
    QTest::mouseClick(&score.Image1[1], Qt::LeftButton);
    EXPECT_FALSE(score.isVisible());
    EXPECT_EQ(score.Lines(6), (QStringList{" ", "最终分: -30金币"}));
}

// With no hand settled, toggling shows the sheet without replacing the lines already in it.
TEST_F(RecordsWindowsTest, ToolbarTogglesAndHandZeroKeepsTheSheet) {
    ScoreForm& score = windows_.Score();
    score.SetLines(0, {"before any hand"});
    windows_.ToggleScore();
    EXPECT_TRUE(score.isVisible());
    EXPECT_EQ(score.Lines(0), QStringList{"before any hand"});
    windows_.ToggleScore();
    EXPECT_FALSE(score.isVisible());
    windows_.ToggleHero();
    EXPECT_TRUE(windows_.Hero().isVisible());
    // Image1[0] closes the records table.
    QTest::mouseClick(&windows_.Hero().Image1[0], Qt::LeftButton);
    EXPECT_FALSE(windows_.Hero().isVisible());
}

// The mark is set after the hand was stored and is still used on reopening, so the colours are
// read from marks_ when the hand opens, not when it is saved.
TEST_F(RecordsWindowsTest, ZeroMarksColourTheReopenedNames) {
    Settle(0);
    marks_[2][1] = true;
    windows_.OpenHand(1);
    const ScoreForm& score = windows_.Score();
    EXPECT_EQ(score.ID[2].palette().color(QPalette::WindowText), QColor(kSheetZeroGreen));
    // A seat with no mark keeps the ordinary colour.
    EXPECT_EQ(score.ID[1].palette().color(QPalette::WindowText), QColor(kSheetWinRed));
}

// Reset hides the records table and clears both windows' lists and captions.
TEST_F(RecordsWindowsTest, LeavingEmptiesAndHidesBoth) {
    Settle(5);
    windows_.ToggleHero();
    windows_.Reset();
    EXPECT_FALSE(windows_.Hero().isVisible());
    EXPECT_EQ(windows_.Hero().Num.count(), 0);
    EXPECT_EQ(windows_.Hero().sunScore[0].Caption(), QString());
    EXPECT_TRUE(windows_.Score().Lines(0).isEmpty());
    EXPECT_EQ(windows_.Score().ID[0].Caption(), QString());
}

TEST_F(RecordsWindowsTest, ShowingTheSheetCentresItAndHidingKeepsBothFilled) {
    // Hiding before first use must not create either window.
    windows_.HideWindows();
    EXPECT_TRUE(main_.findChildren<ScoreForm*>().isEmpty()) << "hiding created a window";
    Settle(5);
    // The main window moves before ShowScore, so the check below proves the sheet is centred again
    // on showing, not only on creation.
    main_.move(300, 200);
    windows_.ShowScore();
    windows_.ToggleHero();
    ScoreForm& score = windows_.Score();
    EXPECT_TRUE(score.isVisible());
    const QRect outer = main_.frameGeometry();
    EXPECT_EQ(score.pos(), QPoint((outer.width() - score.width()) / 2 + outer.left(),
                                  (outer.height() - score.height()) / 2 + outer.top()));
    // HideWindows only hides: the lines and rows stay for the next showing.
    windows_.HideWindows();
    EXPECT_FALSE(score.isVisible());
    EXPECT_FALSE(windows_.Hero().isVisible());
    EXPECT_EQ(score.Lines(5), (QStringList{"", "最终分: -5金币"}));
    EXPECT_EQ(windows_.Hero().Num.count(), 1);
}

// One drag case: its test name, whether the sheet (true) or the records table is dragged, the
// mouse button held, and whether the window should follow.
struct DragCase {
    const char* name;
    bool score;
    Qt::MouseButton button;
    bool moves;
};

class RecordsDragTest : public RecordsWindowsTest, public testing::WithParamInterface<DragCase> {};

// Press at a point on the window, move the cursor 30 right and 15 down with the button still held,
// release, then see whether the window moved by the same offset.
TEST_P(RecordsDragTest, SurfacePressMovesTheWindowWithItsButtons) {
    const DragCase& c = GetParam();
    QWidget& window =
        c.score ? static_cast<QWidget&>(windows_.Score()) : static_cast<QWidget&>(windows_.Hero());
    window.show();
    const QPoint start = window.pos();
    const QPoint grab(300, 20); // on the title, away from every control
    QTest::mousePress(&window, c.button, {}, grab);
    // Built by hand so the move carries c.button as held, with the global point offset by (30, 15)
    // from the press.
    QMouseEvent move(QEvent::MouseMove, QPointF(grab),
                     window.mapToGlobal(QPointF(grab + QPoint(30, 15))), Qt::NoButton, c.button,
                     {});
    QApplication::sendEvent(&window, &move);
    QTest::mouseRelease(&window, c.button, {}, grab + QPoint(30, 15));
    EXPECT_EQ(window.pos(), c.moves ? start + QPoint(30, 15) : start);
}

// The sheet drags with the left button and not the right one, while the records table drags with
// the right one. The name field becomes each test's name.
INSTANTIATE_TEST_SUITE_P(Buttons, RecordsDragTest,
                         testing::Values(DragCase{"ScoreLeft", true, Qt::LeftButton, true},
                                         DragCase{"ScoreRight", true, Qt::RightButton, false},
                                         DragCase{"HeroRight", false, Qt::RightButton, true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace corvana::test
