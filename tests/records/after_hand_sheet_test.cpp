/*
 * Drives the after-hand score sheet on a settled table. StepAt moves the fixture's clock to an
 * absolute time and runs ShowScoreAfterPrize once. The tests check when the sheet appears and when
 * it waits, and how toolbar buttons 5 and 6 toggle the score sheet and the records table.
 */
#include "records/after_hand_sheet.h"
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "records/settle_table.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

class AfterHandSheetTest : public testing::Test, protected SettleTable {
protected:
    void Click(int button) {
        ImageControl& control = table.form.AnNiu[button];
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    }

    // Runs the step at ms on the clock.
    void StepAt(qint64 ms) {
        // Advances by the difference, so that ms is read as an absolute time on the clock rather
        // than a step.
        clock.Advance(ms - clock.NowMs());
        ShowScoreAfterPrize(settle);
    }
};

// With ScoreDueTime at 10000, the tick at 12000, exactly two seconds later, still waits. The tick
// at 12050 shows the sheet, clears ScoreDue and centres the sheet on the main window's frame.
TEST_F(AfterHandSheetTest, SheetShowsCentredOnTheFirstTickMoreThanTwoSecondsAfterTheSettlement) {
    PrizeState& prize = table.state.prize;
    prize.ScoreDue = true;
    table.state.settle.ScoreDueTime = 10000;
    ScoreForm& score = records.Score();
    score.move(0, 0);

    StepAt(11950);
    StepAt(12000);
    EXPECT_FALSE(score.isVisible());
    EXPECT_TRUE(prize.ScoreDue);

    StepAt(12050);
    EXPECT_TRUE(score.isVisible());
    EXPECT_FALSE(prize.ScoreDue);
    const QRect main = table.form.frameGeometry();
    EXPECT_EQ(score.pos(), QPoint((main.width() - score.width()) / 2 + main.left(),
                                  (main.height() - score.height()) / 2 + main.top()));
}

// ReadyDue holds the sheet back even long after the due time, and with ScoreDue unset nothing
// shows.
TEST_F(AfterHandSheetTest, SheetWaitsWhileTheReadyMessageIsDueAndWhenNothingIsDue) {
    PrizeState& prize = table.state.prize;
    prize.ScoreDue = true;
    prize.ReadyDue = true;
    StepAt(60000);
    EXPECT_FALSE(records.Score().isVisible());
    EXPECT_TRUE(prize.ScoreDue);

    prize.ReadyDue = false;
    prize.ScoreDue = false;
    StepAt(60000);
    EXPECT_FALSE(records.Score().isVisible());
}

// Each button toggles its own window, 5 the score sheet and 6 the records table, without changing
// the other.
TEST_F(AfterHandSheetTest, ToolbarButtonsToggleTheSheetAndTheRecordsTable) {
    Click(5);
    EXPECT_TRUE(records.Score().isVisible());
    EXPECT_FALSE(records.Hero().isVisible());
    Click(6);
    EXPECT_TRUE(records.Hero().isVisible());
    Click(5);
    EXPECT_FALSE(records.Score().isVisible());
    Click(6);
    EXPECT_FALSE(records.Hero().isVisible());
}

} // namespace
} // namespace corvana::test
