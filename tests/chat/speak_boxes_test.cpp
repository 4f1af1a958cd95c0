// The speech bubbles on the table window the program assembles, their fades on the manual
// clock.
#include "chat/speak_box_shape.h"
#include "chat/speak_boxes.h"
#include "platform/handler_fault.h"
#include "support/table_fixture.h"

#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Tests count time in fade ticks, whatever length frmSpeakBox gives a tick. Ticks widens the count
// to qint64 before multiplying.
constexpr int kTick = frmSpeakBox::kFadeTickMs;

struct Layout {
    const char* name;
    QSize screen;
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.name;
}

// Every Bubbles test runs once per screen size, and the lambda at the instantiation turns each
// layout's name into the test suffix.
const Layout kLayouts[] = {{"large", kLargeTableScreen}, {"small", kSmallTableScreen}};

class Bubbles : public testing::TestWithParam<Layout> {
protected:
    // This advances the fixture's manual clock, so fades move only when a test asks them to.
    void Ticks(int count) { table.driver.Advance(qint64(count) * kTick); }
    // The alpha the window was last given, 255 while it has none.
    static int Alpha(const QWidget& window) { return qRound(window.windowOpacity() * 255); }
    // Turns an offset relative to the table window into screen coordinates. Each coordinate is
    // rounded with RoundToPixel first, which matches how the bubbles land on whole pixels.
    QPoint OnTable(double x, double y) const {
        return table.form.pos() + QPoint(RoundToPixel(x), RoundToPixel(y));
    }

    // boxes binds to a member of table, which works only because table is declared first: members
    // initialise in declaration order.
    TableFixture table{GetParam().screen};
    SpeakBoxes& boxes = table.app.speakBoxes;
};

struct SeatPlace {
    int seat;
    QSize size;
    QPointF shownAt;  // pixels on the large layout
    QPointF phraseAt; // pixels on the bubble, on the large layout
};

// Expected size, resting place and phrase offset for each seat on the large layout. Some phrase
// offsets are quotients by 15 and stay unrounded, because the label position is compared as a
// double.
const SeatPlace kSeatPlaces[] = {
    {0, {174, 92}, {100, 570}, {260 / 15.0, 12}},
    {1, {198, 92}, {70, 200}, {38, 350 / 15.0}},
    {2, {208, 104}, {410, 70}, {30, 620 / 15.0}},
    {3, {208, 104}, {760, 200}, {18, 470 / 15.0}},
};

// All four seats speak before anything is checked, so the loop also proves that a later seat
// neither moves nor reuses an earlier seat's window.
TEST_P(Bubbles, FourSeatsGiveFourWindowsEachAtItsOwnPlace) {
    for (const SeatPlace& s : kSeatPlaces)
        boxes.ShowSpeech(s.seat, QStringLiteral("座位%1").arg(s.seat));
    const double sx = table.ScaleX();
    const double sy = table.ScaleY();
    for (const SeatPlace& s : kSeatPlaces) {
        SCOPED_TRACE(s.seat);
        frmSpeakBox* window = boxes.Find(s.seat);
        ASSERT_NE(window, nullptr);
        // Find returns this window for its own seat only, so each seat owns a separate window.
        for (const SeatPlace& other : kSeatPlaces)
            EXPECT_EQ(other.seat == s.seat, boxes.Find(other.seat) == window);
        // Positions follow ScaleX and ScaleY, but the size check on the next line is unscaled: a
        // bubble keeps its picture's pixel size on both layouts.
        EXPECT_EQ(window->pos(), OnTable(s.shownAt.x() * sx, s.shownAt.y() * sy));
        EXPECT_EQ(window->size(), s.size);
        EXPECT_DOUBLE_EQ(window->labPhrase.Left(), s.phraseAt.x() * sx);
        EXPECT_DOUBLE_EQ(window->labPhrase.Top(), s.phraseAt.y() * sy);
        EXPECT_EQ(window->labPhrase.text(), QStringLiteral("座位%1").arg(s.seat));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("speakbox"));
        EXPECT_EQ(window->objectName(), QStringLiteral("speak%1").arg(s.seat));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Bubbles, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The small layout puts the own seat's bubble at 1171.875 and 6679.6875 twips from the table
// window's corner, which land on whole pixels rounded to the nearest.
TEST(SmallLayout, TheOwnSeatsBubbleStandsAtTheScaledTwips) {
    TableFixture table{kSmallTableScreen};
    // Only the vertical scale is pinned here. Seat 0's 570 pixels times 0.78125 gives the 445.3125
    // expected below.
    ASSERT_DOUBLE_EQ(table.ScaleY(), 0.78125);
    table.app.speakBoxes.ShowSpeech(0, QStringLiteral("快点吧"));
    EXPECT_EQ(table.app.speakBoxes.Find(0)->pos(),
              table.form.pos() + QPoint(78, 445)); // 78.125 and 445.3125 pixels
}

// Same helpers as Bubbles, but fixed to the large layout and not parameterised.
class Bubble : public testing::Test {
protected:
    void Ticks(int count) { table.driver.Advance(qint64(count) * kTick); }
    static int Alpha(const QWidget& window) { return qRound(window.windowOpacity() * 255); }

    TableFixture table{kLargeTableScreen};
    SpeakBoxes& boxes = table.app.speakBoxes;
};

TEST_F(Bubble, IsShapedLikeItsPictureWithoutTheKeyColourAndTheLastColumn) {
    boxes.ShowSpeech(2, QStringLiteral("你好"));
    frmSpeakBox& window = *boxes.Find(2);
    const QImage& picture = window.imgSpeakBox[2];
    // The mask must be exactly what SpeakBoxRegion gives for this picture with its default key, so
    // the corner and the last column checked below follow from that rule.
    EXPECT_EQ(window.mask(), SpeakBoxRegion(picture));
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window.mask().contains(QPoint(window.width() / 2, window.height() / 2)));
    for (int y = 0; y < window.height(); ++y)
        EXPECT_FALSE(window.mask().contains(QPoint(window.width() - 1, y)));
    // Both sides are converted to RGB32 so a difference in pixel format after the pixmap round
    // trip cannot fail the comparison.
    EXPECT_EQ(window.Picture().toImage().convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
}

TEST_F(Bubble, IsAFramelessWindowOnTopWithNoOwnerAndAPlainTextPhrase) {
    // Markup in the phrase checks that the label shows it literally, since its format is
    // PlainText.
    boxes.ShowSpeech(1, QStringLiteral("<b>粗体</b>"));
    frmSpeakBox& window = *boxes.Find(1);
    // Having no parent makes the bubble a top-level window of its own, so the table window does
    // not clip it.
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.labPhrase.textFormat(), Qt::PlainText);
    EXPECT_EQ(window.labPhrase.font().pointSizeF(), 10.5);
    EXPECT_EQ(window.labPhrase.size(), QSize(140, 50));
}

// A window manager keeps part of a window on the screen wherever it is moved, so a waiting
// bubble is hidden as well as parked beside the screen.
TEST_F(Bubble, WaitsHiddenOffTheScreenUntilItsFirstShowing) {
    // CreateSpeakBox on its own builds waiting windows, without a phrase being shown.
    for (int seat = 0; seat < kSpeakBoxSeats; ++seat)
        boxes.CreateSpeakBox(seat);
    const QPoint table0 = table.form.pos();
    const frmSpeakBox& own = *boxes.Find(0);
    const frmSpeakBox& left = *boxes.Find(1);
    const frmSpeakBox& top = *boxes.Find(2);
    const frmSpeakBox& right = *boxes.Find(3);
    // Seats 0 and 1 wait just left of the screen (x = -width) at their table-relative height;
    // seats 2 and 3 wait just above it (y = -height) at their table-relative x. The offsets are
    // the large-layout places from kSeatPlaces.
    EXPECT_EQ(own.pos(), QPoint(-own.width(), table0.y() + 570));
    EXPECT_EQ(left.pos(), QPoint(-left.width(), table0.y() + 200));
    EXPECT_EQ(top.pos(), QPoint(table0.x() + 410, -top.height()));
    EXPECT_EQ(right.pos(), QPoint(table0.x() + 760, -right.height()));
    EXPECT_EQ(own.labPhrase.text(), QStringLiteral("  "));
    for (const frmSpeakBox* window : {&own, &left, &top, &right})
        EXPECT_FALSE(window->isVisible());
    // The fade timer is already running, yet three ticks neither move, fade nor show a waiting
    // bubble.
    EXPECT_TRUE(own.tmrFadeIn.Enabled());
    Ticks(3);
    EXPECT_EQ(own.pos(), QPoint(-own.width(), table0.y() + 570));
    EXPECT_EQ(Alpha(own), 255);
    EXPECT_FALSE(own.isVisible());
}

// Cumulative ticks: tick 1 gives alpha 8 and tick 26 gives 208 (8 per tick); 208 holds through
// tick 276; tick 277 gives 206 and tick 328 gives 2; tick 329 parks the bubble.
TEST_F(Bubble, AWholeShowingEndsParkedAfter329Ticks) {
    boxes.ShowSpeech(3, QStringLiteral("再见"));
    frmSpeakBox& window = *boxes.Find(3);
    const QPoint shown = window.pos();
    EXPECT_EQ(Alpha(window), 255); // drawn opaque until its first tick
    Ticks(1);
    EXPECT_EQ(Alpha(window), 8);
    Ticks(25);
    EXPECT_EQ(Alpha(window), 208);
    Ticks(250);
    EXPECT_EQ(Alpha(window), 208);
    Ticks(1);
    EXPECT_EQ(Alpha(window), 206);
    Ticks(51);
    EXPECT_EQ(Alpha(window), 2);
    EXPECT_EQ(window.pos(), shown);
    EXPECT_EQ(window.labPhrase.text(), QStringLiteral("再见"));
    EXPECT_TRUE(window.isVisible());

    Ticks(1);
    // A finished bubble is parked at -2 × width at the same height, farther out than the -width
    // used by a bubble waiting for its first phrase.
    EXPECT_EQ(window.pos(), QPoint(-2 * window.width(), shown.y()));
    EXPECT_TRUE(window.labPhrase.text().isEmpty());
    EXPECT_FALSE(window.tmrFadeIn.Enabled());
    // The alpha is not reset when the bubble is parked; it stays at its last faded value.
    EXPECT_EQ(Alpha(window), 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(boxes.Find(3), &window); // the seat's window waits for its next phrase

    // A new phrase brings the parked window back to its shown place.
    boxes.ShowSpeech(3, QStringLiteral("又见"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), shown);
}

// A second phrase restarts the fade from its beginning: the alpha drops back from 208 to 8 on the
// next tick, and the phrase empties after 1 + 328 ticks, the same 329 as a fresh showing.
TEST_F(Bubble, TwoPhrasesOfASeatKeepOneWindowAndRestartTheFade) {
    boxes.ShowSpeech(1, QStringLiteral("第一句"));
    QPointer<frmSpeakBox> first = boxes.Find(1);
    Ticks(100);
    ASSERT_EQ(Alpha(*first), 208);
    boxes.ShowSpeech(1, QStringLiteral("第二句"));
    // A QPointer would have gone null if the window had been deleted, so equality shows the same
    // object was reused.
    EXPECT_EQ(boxes.Find(1), first.data());
    EXPECT_EQ(first->labPhrase.text(), QStringLiteral("第二句"));
    EXPECT_EQ(Alpha(*first), 208); // keeps its alpha until the next tick
    Ticks(1);
    EXPECT_EQ(Alpha(*first), 8);
    Ticks(328);
    EXPECT_TRUE(first->labPhrase.text().isEmpty());
}

TEST_F(Bubble, ASeatOutsideTheTableIsAFault) {
    // Only seats 0 to 3 exist, and a seat on either side of that range throws HandlerFault.
    EXPECT_THROW(boxes.ShowSpeech(4, QStringLiteral("x")), HandlerFault);
    EXPECT_THROW(boxes.ShowSpeech(-1, QStringLiteral("x")), HandlerFault);
}

struct GoneCase {
    const char* name;
    // One way of putting the table away, run against the fixture.
    std::function<void(TableFixture&)> putAway;
};

void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class BubblesGo : public testing::TestWithParam<GoneCase> {
protected:
    TableFixture table{kLargeTableScreen};
    SpeakBoxes& boxes = table.app.speakBoxes;
};

// Every bubble is destroyed; once the table is back, the next phrase of a seat builds a fresh,
// shaped window that shows opaque until its first tick.
TEST_P(BubblesGo, AndTheNextPhraseBuildsAFreshWindow) {
    // Each QPointer nulls itself when its window is deleted, which is how the loop after the
    // posted events detects deletion.
    std::array<QPointer<frmSpeakBox>, kSpeakBoxSeats> before;
    for (int seat = 0; seat < kSpeakBoxSeats; ++seat) {
        boxes.ShowSpeech(seat, QStringLiteral("出牌啊"));
        before[size_t(seat)] = boxes.Find(seat);
    }
    // Ten ticks leave every bubble partway through its fade when the table is put away.
    table.driver.Advance(10 * kTick);

    GetParam().putAway(table);
    for (int seat = 0; seat < kSpeakBoxSeats; ++seat) {
        // Find forgets the seat at once, while the window object still exists, hidden, until its
        // deferred deletion runs.
        EXPECT_EQ(boxes.Find(seat), nullptr);
        ASSERT_TRUE(before[size_t(seat)]);
        EXPECT_FALSE(before[size_t(seat)]->isVisible());
    }
    // Delivers the pending DeferredDelete events now, so the windows scheduled for deletion are
    // actually destroyed before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<frmSpeakBox>& window : before)
        EXPECT_TRUE(window.isNull());

    // Minimising and the boss key take the table away, so it is brought back before a seat speaks
    // again.
    table.form.showNormal();
    boxes.ShowSpeech(2, QStringLiteral("又来了"));
    frmSpeakBox* fresh = boxes.Find(2);
    ASSERT_NE(fresh, nullptr);
    // A non-empty mask shows the fresh window was shaped again, and the two alpha checks show its
    // fade starting over: 255 before the first tick, 8 after it.
    EXPECT_FALSE(fresh->mask().isEmpty());
    EXPECT_EQ(qRound(fresh->windowOpacity() * 255), 255);
    table.driver.Advance(kTick);
    EXPECT_EQ(qRound(fresh->windowOpacity() * 255), 8);
}

void ClickMinimise(TableFixture& table) {
    // ImgMin[0] is clicked at its centre, the way a user minimises the table from its title strip.
    ImageControl& minimise = table.form.ImgMin[0];
    QTest::mouseClick(&minimise, Qt::LeftButton, {}, minimise.rect().center());
}

void BossKeyOnTheTable(TableFixture& table) {
    // F1 reaches Pic1 only while the table window is active and Pic1 holds the focus.
    QApplication::setActiveWindow(&table.form);
    table.form.Pic1.setFocus();
    QTest::keyClick(&table.form.Pic1, Qt::Key_F1);
}

void LeaveTheTable(TableFixture& table) {
    table.app.leave.ResetSession();
}

INSTANTIATE_TEST_SUITE_P(Ways, BubblesGo,
                         testing::Values(GoneCase{"TitleStripMinimise", ClickMinimise},
                                         GoneCase{"BossKey", BossKeyOnTheTable},
                                         GoneCase{"Leave", LeaveTheTable}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana::test
