// The jade award on the table window: its layout at both scales, one digit cell per character
// of the count placed inside the frame, and the leave that hides it all.
#include "shop/jade_award.h"
#include "shop/prize_notice.h"
#include "support/table_fixture.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// One parameter set: the screen the fixture opens on, the scale it must report, and where the
// award, the frame and the first digit cell are expected. The small set is the large one times
// 0.78125 in position (340 × 0.78125 = 265.625), but only the award also shrinks in size; the
// frame stays 418 × 86 and a cell 22 × 29.
struct Scale {
    QSize screen;
    double s;
    DesignRect award, frame, firstCell;
    // Gives gtest a short printable name for a parameter, so a failure reports the scale rather
    // than the bytes of the struct.
    friend void PrintTo(const Scale& scale, std::ostream* out) { *out << "scale " << scale.s; }
};

const Scale kScales[] = {
    {kLargeTableScreen, 1.0, {340, 171, 350, 350}, {310, 471, 418, 86}, {444, 501, 22, 29}},
    {kSmallTableScreen,
     0.78125,
     {265.625, 133.59375, 273.4375, 273.4375},
     {242.1875, 367.96875, 418, 86},
     {346.875, 391.40625, 22, 29}},
};

// EXPECT_DOUBLE_EQ allows only a few ULPs, so the fractional coordinates of the small scale must
// come out exactly as listed. The name tells which control failed.
void ExpectPlace(const APNG& control, const DesignRect& rect, const char* name) {
    EXPECT_DOUBLE_EQ(control.Left(), rect.left) << name;
    EXPECT_DOUBLE_EQ(control.Top(), rect.top) << name;
    EXPECT_DOUBLE_EQ(control.Width(), rect.width) << name;
    EXPECT_DOUBLE_EQ(control.Height(), rect.height) << name;
}

class JadeAwardTest : public testing::TestWithParam<Scale> {
protected:
    // Runs once per test, before its body, so every test starts from the laid-out, hidden award.
    JadeAwardTest() { initJadeTask(table); }

    // Every count goes in through the notice handler with 0 as its second argument.
    void Show(const QString& count) { ApplyPrizeNotice(table, 0, count); }

    // Built from the parameter's screen; it must stay declared first, because the references below
    // bind into it during construction.
    TableFixture fixture{GetParam().screen};
    PrizeContext& table = fixture.app.prize;
    MainForm& form = fixture.form;
    PrizeState& prize = fixture.state.prize;
};

TEST_P(JadeAwardTest, LaidOutHiddenWithItsTimersSetButHeldWhileHidden) {
    const Scale& scale = GetParam();
    // Asserted, because every place checked below depends on this factor.
    ASSERT_DOUBLE_EQ(fixture.ScaleX(), scale.s);
    ExpectPlace(form.APNG_Jadefinish, scale.award, "award");
    ExpectPlace(form.APNG_JadeKuang, scale.frame, "frame");
    ExpectPlace(form.APNG_JadeNum[0], scale.firstCell, "cell 0");
    for (const APNG* part : {&form.APNG_Jadefinish, &form.APNG_JadeKuang, &form.APNG_JadeNum[0]})
        EXPECT_FALSE(part->isVisible());
    for (const APNG* sheet : {&form.APNG_Jadefinish, &form.APNG_JadeKuang}) {
        EXPECT_TRUE(sheet->FrameTimer().Enabled());
        EXPECT_EQ(sheet->FrameTimer().Interval(), 100);
        // The timers are enabled with their interval but must not be armed in the driver until the
        // award is shown.
        EXPECT_FALSE(fixture.driver.IsArmed(sheet->FrameTimer())) << "no tick while hidden";
    }
    EXPECT_FALSE(form.APNG_Jadefinish.ShownCell().isEmpty()) << "the award's sheet is loaded";
    EXPECT_EQ(form.APNG_JadeNum[0].ShownCell().size(), QSize(22, 29));
}

TEST_P(JadeAwardTest, EachCharacterOfTheCountHasACellInsideTheFrame) {
    struct Case {
        QString count;
        std::vector<double> offsets; // from the frame's left edge at scale 1
        std::vector<int> digits;
    };
    // Cells stand 20 apart, centred on offset 190 (one cell at 190, four from 160 to 220); five
    // cells step only 16, from 140. A point takes a cell of its own showing 0, and "123" after
    // "12345" checks that the array shrinks back.
    const Case cases[] = {
        {"7", {190}, {7}},
        {"12", {180, 200}, {1, 2}},
        {"305", {170, 190, 210}, {3, 0, 5}},
        {"2.5", {170, 190, 210}, {2, 0, 5}},
        {"9999", {160, 180, 200, 220}, {9, 9, 9, 9}},
        {"12345", {140, 156, 172, 188, 204}, {1, 2, 3, 4, 5}},
        {"123", {170, 190, 210}, {1, 2, 3}}, // after five: two cells fewer
    };
    const Scale& scale = GetParam();
    for (const Case& c : cases) {
        Show(c.count);
        const int n = static_cast<int>(c.offsets.size());
        // UBound and Count both follow the text, so surplus cells are unloaded, not just hidden.
        EXPECT_EQ(form.APNG_JadeNum.UBound(), n - 1) << c.count.toStdString();
        EXPECT_EQ(form.APNG_JadeNum.Count(), n) << c.count.toStdString();
        for (int j = 0; j < n; ++j) {
            const APNG& cell = form.APNG_JadeNum[j];
            // Offsets scale with the window; at the small scale "7" sits at 242.1875 + 190 ×
            // 0.78125 = 390.625.
            EXPECT_DOUBLE_EQ(cell.Left(), scale.frame.left + c.offsets[j] * scale.s)
                << c.count.toStdString() << " cell " << j;
            EXPECT_DOUBLE_EQ(cell.Top(), scale.frame.top + 30 * scale.s);
            EXPECT_EQ(cell.size(), QSize(22, 29));
            EXPECT_EQ(cell.Frame(), c.digits[j]) << c.count.toStdString() << " cell " << j;
            EXPECT_TRUE(cell.isVisible());
            // Digit cells hold a fixed frame, so their timers stay unarmed.
            EXPECT_FALSE(fixture.driver.IsArmed(cell.FrameTimer()));
        }
    }
}

TEST_P(JadeAwardTest, TheAwardShowsAnimatedWithItsFrameAndDigitsInFront) {
    // Moves the clock on, so the stamp must equal the advanced reading rather than the starting
    // one.
    fixture.clock.Advance(7000);
    Show(QStringLiteral("42"));
    EXPECT_TRUE(form.APNG_Jadefinish.isVisible());
    EXPECT_TRUE(form.APNG_JadeKuang.isVisible());
    // Showing doubles the frame interval from 100 to 200 ms and arms the timer.
    EXPECT_EQ(form.APNG_Jadefinish.FrameTimer().Interval(), 200);
    EXPECT_TRUE(fixture.driver.IsArmed(form.APNG_Jadefinish.FrameTimer()));
    EXPECT_TRUE(prize.JadeShown);
    EXPECT_TRUE(prize.JadeActive);
    EXPECT_EQ(prize.JadeShownTime, fixture.clock.NowMs());
    // Qt keeps children in stacking order with later ones on top, so the award lies behind the
    // frame and the frame behind the digits.
    const QObjectList order = form.Pic1.children();
    const auto at = [&order](const QWidget& widget) { return order.indexOf(&widget); };
    EXPECT_LT(at(form.APNG_Jadefinish), at(form.APNG_JadeKuang));
    EXPECT_LT(at(form.APNG_JadeKuang), at(form.APNG_JadeNum[0]));
    EXPECT_LT(at(form.APNG_JadeKuang), at(form.APNG_JadeNum[1]));
}

TEST_P(JadeAwardTest, ACountThatIsNoNumberAboveZeroShowsNothing) {
    // None of these parse to a number above zero; the text is still stored as given.
    for (const QString count : {"0", "", "abc", "-3", "0.0"}) {
        Show(count);
        EXPECT_FALSE(form.APNG_Jadefinish.isVisible()) << count.toStdString();
        EXPECT_FALSE(prize.JadeShown);
        EXPECT_EQ(prize.JadeNumText, count);
    }
    // Leading blanks and trailing text are accepted; the cells follow the whole text, three
    // characters here.
    Show(QStringLiteral(" 3x"));
    EXPECT_TRUE(form.APNG_Jadefinish.isVisible()) << "a number followed by other text";
    EXPECT_EQ(form.APNG_JadeNum.Count(), 3);
}

// An award on screen at the leave must not show at the next table, not even a digit of it.
TEST_P(JadeAwardTest, TheLeaveHidesTheAwardAndEveryDigitCell) {
    // Five cells, so the leave has more than cell 0 to hide.
    Show(QStringLiteral("12345"));
    // Raised so their clearing by the leave can be seen.
    prize.ScoreDue = prize.MyPrizeDue = true;
    fixture.app.leave.ResetSession();

    EXPECT_FALSE(form.APNG_Jadefinish.isVisible());
    EXPECT_FALSE(form.APNG_JadeKuang.isVisible());
    for (int j = 0; j <= form.APNG_JadeNum.UBound(); ++j)
        EXPECT_FALSE(form.APNG_JadeNum[j].isVisible()) << j;
    EXPECT_FALSE(prize.JadeShown);
    EXPECT_FALSE(prize.JadeActive);
    EXPECT_FALSE(prize.ScoreDue);
    EXPECT_FALSE(prize.MyPrizeDue);
    // The leave also puts cell 0 back at its laid-out place.
    ExpectPlace(form.APNG_JadeNum[0], GetParam().firstCell, "cell 0");
}

INSTANTIATE_TEST_SUITE_P(BothScales, JadeAwardTest, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<Scale>& info) {
                             // Scale 1.0 is the large screen; the other set is the small one.
                             return info.param.s == 1.0 ? "Large" : "Small";
                         });

} // namespace
} // namespace corvana::test
