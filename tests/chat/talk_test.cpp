// The chat history window in the assembled client: its design, Alt then C on the table and in
// its list, who hides it, and the leave that empties it.
#include "chat/forms/talk.h"
#include "chat/sys_messages.h"
#include "play/table_reset.h"
#include "records/forms/text_contrast.h"
#include "support/table_fixture.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// A third screen size: TalkPlace expects the same spot on it as on the large layout, and
// TalkTitleStrip uses it to reach the table's minimise control and drag strip.
constexpr QSize kFramedScreen{1280, 1024};

class TalkTest : public testing::Test {
protected:
    // Defaults to the large table layout; the fixtures derived from this one pass another screen
    // size.
    explicit TalkTest(QSize screen = test::kLargeTableScreen) : table(screen) {}

    // A key typed in a control that holds the focus.
    void Press(QWidget& control, Qt::Key key) {
        // A control gets the keyboard focus only in the active window. The assert stops the
        // helper, though not the test, if the key would go somewhere else.
        QApplication::setActiveWindow(control.window());
        control.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &control);
        QTest::keyClick(&control, key);
    }
    void AddLines(int count) {
        for (int i = 0; i < count; ++i) {
            QString text = QStringLiteral("系统消息 %1").arg(i);
            // AddSysMsg can shorten the string it is given, so each line goes through a local
            // variable.
            AddSysMsg({talk.Text1, table.form.Sysmsg}, text);
        }
    }

    test::TableFixture table;
    Talk& talk = table.app.talk;
};

TEST_F(TalkTest, HasItsDesignAndStartsHidden) {
    EXPECT_FALSE(talk.isVisible());
    EXPECT_EQ(talk.windowTitle(), QStringLiteral("聊天"));
    EXPECT_EQ(talk.size(), QSize(317, 170)); // 4755 by 2550 twips
    EXPECT_TRUE(talk.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(talk.windowFlags() & Qt::WindowStaysOnTopHint);
    // The child geometries are in pixels, relative to the window.
    EXPECT_EQ(talk.Text1.geometry(), QRect(12, 21, 293, 134));
    EXPECT_EQ(talk.Label1.geometry(), QRect(8, 0, 305, 17));
    EXPECT_EQ(talk.Text1.palette().color(QPalette::Base), QColor(158, 121, 81));
    EXPECT_EQ(talk.Label1.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(TalkTest, TheHistoryTextReadsOnTheListBackground) {
    const QPalette colours = talk.Text1.palette();
    // The text colour and list background must reach at least kReadableContrast.
    EXPECT_GE(
        ContrastRatio(colours.color(QPalette::Text).rgb(), colours.color(QPalette::Base).rgb()),
        kReadableContrast);
}

// The history wraps at 44 display columns and a line may run two past that: such lines show
// whole beside the scroll bar, neither cut nor shortened.
TEST_F(TalkTest, TheWidestWrappedLinesFitTheList) {
    // The three texts build their first line in different ways: double-width characters only,
    // single-width only, and 43 single-width columns followed by double-width characters.
    const QString chinese(60, QChar(0x4E2D));
    const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(3);
    for (QString text : {chinese, latin, QString(43, u'x') + chinese})
        AddSysMsg({talk.Text1, table.form.Sysmsg}, text);
    // The scroll bar narrows the viewport, which makes the fit check below as tight as it can be.
    AddLines(10); // enough for the scroll bar
    talk.ShowAbovePrizeBar(table.form);
    ASSERT_TRUE(talk.Text1.verticalScrollBar()->isVisible());

    const QFontMetrics metrics(talk.Text1.font());
    // The item view keeps this margin on each side of a text.
    const int margin =
        talk.Text1.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &talk.Text1) + 1;
    for (int i = 0; i < talk.Text1.count(); ++i) {
        const QString line = talk.Text1.item(i)->text();
        // Each line's advance plus both margins must fit the viewport width, so no line is clipped
        // or elided.
        EXPECT_LE(metrics.horizontalAdvance(line) + 2 * margin, talk.Text1.viewport()->width())
            << line.toStdString();
    }
}

TEST_F(TalkTest, ItCannotBeDragged) {
    talk.ShowAbovePrizeBar(table.form);
    const QPoint start = talk.pos();
    // A press, move and release is tried on both the window and its title label. The move event is
    // built by hand so that it carries the held left button.
    for (QWidget* part : {static_cast<QWidget*>(&talk), static_cast<QWidget*>(&talk.Label1)}) {
        QTest::mousePress(part, Qt::LeftButton, {}, {40, 8});
        QMouseEvent move(QEvent::MouseMove, QPointF(90, 40), part->mapToGlobal(QPointF(90, 40)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(part, &move);
        QTest::mouseRelease(part, Qt::LeftButton, {}, {90, 40});
    }
    EXPECT_EQ(talk.pos(), start);
}

TEST_F(TalkTest, TheTitleStripHidesItAndTheHistoryStays) {
    AddLines(3);
    talk.ShowAbovePrizeBar(table.form);
    // A click on the title label hides the window; the history keeps its three lines.
    QTest::mouseClick(&talk.Label1, Qt::LeftButton, {}, {100, 8});
    EXPECT_FALSE(talk.isVisible());
    EXPECT_EQ(talk.Text1.count(), 3);
}

// Where each step acts: the table surface Pic1, the history list Text1, or a click on the title
// label.
enum class Where { Table, History, TitleClick };

struct ComboCase {
    const char* name;
    bool shownBefore;
    // The steps in order; the key is ignored for a TitleClick step.
    std::vector<std::pair<Where, Qt::Key>> keys;
    bool shownAfter;
    friend void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }
};

class AltThenC : public TalkTest, public testing::WithParamInterface<ComboCase> {};

TEST_P(AltThenC, OpensFromTheTableAndClosesFromTheList) {
    const ComboCase& c = GetParam();
    if (c.shownBefore)
        talk.ShowAbovePrizeBar(table.form);
    for (const auto& [where, key] : c.keys) {
        switch (where) {
        case Where::Table:
            Press(table.form.Pic1, key);
            break;
        case Where::History:
            // Keys can be typed into the list only while the window is shown, so a case that tries
            // otherwise fails here.
            ASSERT_TRUE(talk.isVisible());
            Press(talk.Text1, key);
            break;
        case Where::TitleClick:
            QTest::mouseClick(&talk.Label1, Qt::LeftButton, {}, {100, 8});
            break;
        }
    }
    EXPECT_EQ(talk.isVisible(), c.shownAfter);
}

using enum Where;
// Rules covered by the cases: the two keys work in either order; a letter, space or Down between
// them starts the combination over; Esc starts it over in the list but not on the table; a
// combination can begin on one control and end on the other; and once a combination completes, the
// next key starts afresh.
INSTANTIATE_TEST_SUITE_P(
    Keys, AltThenC,
    testing::Values(
        ComboCase{"AltCOnTheTableShows", false, {{Table, Qt::Key_Alt}, {Table, Qt::Key_C}}, true},
        ComboCase{"CAltOnTheTableShows", false, {{Table, Qt::Key_C}, {Table, Qt::Key_Alt}}, true},
        ComboCase{"AltAltCShows",
                  false,
                  {{Table, Qt::Key_Alt}, {Table, Qt::Key_Alt}, {Table, Qt::Key_C}},
                  true},
        ComboCase{"ALetterBetweenResets",
                  false,
                  {{Table, Qt::Key_Alt}, {Table, Qt::Key_X}, {Table, Qt::Key_C}},
                  false},
        ComboCase{"ASpaceBetweenResets",
                  false,
                  {{Table, Qt::Key_Alt}, {Table, Qt::Key_Space}, {Table, Qt::Key_C}},
                  false},
        ComboCase{"EscOnTheTableLeavesTheDetector",
                  false,
                  {{Table, Qt::Key_Alt}, {Table, Qt::Key_Escape}, {Table, Qt::Key_C}},
                  true},
        ComboCase{
            "AltCInTheListHides", true, {{History, Qt::Key_Alt}, {History, Qt::Key_C}}, false},
        ComboCase{
            "CAltInTheListHides", true, {{History, Qt::Key_C}, {History, Qt::Key_Alt}}, false},
        ComboCase{"AnOtherKeyInTheListResets",
                  true,
                  {{History, Qt::Key_Alt}, {History, Qt::Key_Down}, {History, Qt::Key_C}},
                  true},
        ComboCase{"EscInTheListResets",
                  true,
                  {{History, Qt::Key_Alt}, {History, Qt::Key_Escape}, {History, Qt::Key_C}},
                  true},
        ComboCase{"BegunOnTheTableEndedInTheList",
                  true,
                  {{Table, Qt::Key_Alt}, {History, Qt::Key_C}},
                  false},
        ComboCase{"BegunInTheListEndedOnTheTable",
                  true,
                  {{History, Qt::Key_C}, {TitleClick, Qt::Key_unknown}, {Table, Qt::Key_Alt}},
                  true},
        ComboCase{"TheCompletedComboStartsAfresh",
                  false,
                  {{Table, Qt::Key_Alt}, {Table, Qt::Key_C}, {History, Qt::Key_C}},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Alt followed by F1 counts as the boss key: it sets BossKeyDown and hides the chat window.
// Because F1 came between them, the later C does not complete Alt then C.
TEST_F(TalkTest, TheBossKeyStillWorksBesideTheCombination) {
    talk.ShowAbovePrizeBar(table.form);
    Press(table.form.Pic1, Qt::Key_Alt);
    Press(table.form.Pic1, Qt::Key_F1);
    EXPECT_TRUE(table.state.table.BossKeyDown);
    EXPECT_FALSE(talk.isVisible());
    // The boss key takes the table away, so it is restored before C is typed on it.
    table.form.showNormal();
    Press(table.form.Pic1, Qt::Key_C);
    EXPECT_FALSE(talk.isVisible()) << "F1 came between Alt and C";
}

TEST_F(TalkTest, LinesAddedWhileHiddenShowWhenItOpens) {
    // Thirty lines are added while the window is hidden. Once Alt then C opens it, the last item's
    // rectangle lies inside the viewport, so the list is already scrolled to its end.
    AddLines(30);
    ASSERT_FALSE(talk.isVisible());
    Press(table.form.Pic1, Qt::Key_Alt);
    Press(table.form.Pic1, Qt::Key_C);
    ASSERT_TRUE(talk.isVisible());
    ASSERT_EQ(talk.Text1.count(), 30);
    const QRect last = talk.Text1.visualItemRect(talk.Text1.item(29));
    EXPECT_TRUE(talk.Text1.viewport()->rect().contains(last)) << testing::PrintToString(last);
}

TEST_F(TalkTest, ClearingTheTableForANewHandHidesItAndKeepsTheHistory) {
    AddLines(2);
    talk.ShowAbovePrizeBar(table.form);
    // Clearing the table for a new hand hides the window but keeps its lines.
    ClearTableView(table.ctx);
    EXPECT_FALSE(talk.isVisible());
    EXPECT_EQ(talk.Text1.count(), 2);
}

TEST_F(TalkTest, LeavingTheTableEmptiesTheHistoryAndTheTicker) {
    AddLines(5);
    // Leaving empties the history and both ticker lists at once.
    table.app.leave.ResetSession();
    EXPECT_EQ(talk.Text1.count(), 0);
    EXPECT_EQ(table.form.Sysmsg[0].count(), 0);
    EXPECT_EQ(table.form.Sysmsg[1].count(), 0);
}

// Shown by the table, the window sits on the table at both scales: on the full table with its
// bottom edge on the prize bar's top and its right edge on the room strip's left; on the small
// one at the table window's right edge, above the action buttons beside the hand.
struct PlaceCase {
    const char* name;
    QSize screen;
    QPoint topLeft; // on the table surface
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class TalkPlace : public TalkTest, public testing::WithParamInterface<PlaceCase> {
protected:
    TalkPlace() : TalkTest(GetParam().screen) {}
};

// The window is opened with Alt then C, as a player would, and must sit at the expected point on
// Pic1 with its whole rectangle inside the table surface.
TEST_P(TalkPlace, SitsOnTheTableAboveTheRoomStrip) {
    Press(table.form.Pic1, Qt::Key_Alt);
    Press(table.form.Pic1, Qt::Key_C);
    ASSERT_TRUE(talk.isVisible());
    EXPECT_EQ(talk.pos(), table.form.Pic1.mapToGlobal(GetParam().topLeft));
    const QRect surface(table.form.Pic1.mapToGlobal(QPoint(0, 0)), table.form.Pic1.size());
    EXPECT_TRUE(surface.contains(talk.geometry())) << testing::PrintToString(talk.geometry());
}

INSTANTIATE_TEST_SUITE_P(Scales, TalkPlace,
                         testing::Values(
                             // 631 - 317, 654 - 170
                             PlaceCase{"Large", test::kLargeTableScreen, {314, 484}},
                             // 1024 - 317; raised from 511 - 170 to end above the lower-all
                             // button's top, 547 x 0.78125 rounded, less 170
                             PlaceCase{"Small", test::kSmallTableScreen, {707, 257}},
                             PlaceCase{"Framed", kFramedScreen, {314, 484}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs on the framed screen size, where the minimise control and the drag strip are clicked.
class TalkTitleStrip : public TalkTest {
protected:
    TalkTitleStrip() : TalkTest(kFramedScreen) {}
};

TEST_F(TalkTitleStrip, MinimisingPutsItAway) {
    talk.ShowAbovePrizeBar(table.form);
    // Minimising the table also hides the chat window.
    QTest::mouseClick(&table.form.ImgMin[0], Qt::LeftButton, {}, {4, 4});
    EXPECT_TRUE(table.form.isMinimized());
    EXPECT_FALSE(talk.isVisible());
}

TEST_F(TalkTitleStrip, ADragPutsItAway) {
    talk.ShowAbovePrizeBar(table.form);
    // The press on the drag strip is enough to hide the window, before any movement. The release
    // comes after the check so the press is closed again.
    QTest::mousePress(&table.form.LbMove, Qt::LeftButton, {}, {100, 10});
    EXPECT_FALSE(talk.isVisible());
    QTest::mouseRelease(&table.form.LbMove, Qt::LeftButton, {}, {100, 10});
}

} // namespace
} // namespace corvana
