#include "shop/prize_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace corvana::test {
namespace {

// The eleven cells as the banner shows them: a cell's frame, "." while hidden.
QString Cells(const MainForm& form) {
    QString shown;
    for (int i = 0; i <= 10; ++i) {
        const APNG& cell = form.APNG_prizenum[i];
        shown += cell.isHidden() ? QStringLiteral(".") : QString::number(cell.Frame());
    }
    return shown;
}

class OwnPrizeTest : public testing::Test {
protected:
    void Start(double amount, bool scoreDue = false) {
        PrizeState& prize = table.state.prize;
        prize.NewMyPrize = amount;
        prize.MyPrizeDue = true;
        prize.ScoreDue = scoreDue;
        StartOwnPrizeRoll(table.ctx);
        start_ = table.Elapsed();
    }

    // Pump ticks while the roll runs; the roll's state at each tick it changed, by the
    // milliseconds since the roll was started.
    std::map<qint64, int> RunRoll() {
        std::map<qint64, int> states;
        int last = table.state.prize.ReMyPrizeWeiState;
        for (int tick = 0; tick < 1000 && table.state.prize.MyPrizeRolling; ++tick) {
            table.Tick();
            if (table.state.prize.ReMyPrizeWeiState != last)
                states[Since()] = last = table.state.prize.ReMyPrizeWeiState;
        }
        states[Since()] = -1; // the roll is over
        return states;
    }

    qint64 Since() const { return table.Elapsed() - start_; }

    PrizeFixture table;
    qint64 start_ = 0;
};

// Started at 0, the first step comes at the next tick; the spin quickens more than 1 s later,
// stops more than 2 s after that, and the amount stays more than 5 s.
TEST_F(OwnPrizeTest, RollRunsItsStatesOnThePumpAndShowsTheSheetOnlyWhenDue) {
    for (bool scoreDue : {true, false}) {
        SCOPED_TRACE(scoreDue);
        table.sheetsShown = 0;
        Start(1500, scoreDue);

        const std::map<qint64, int> states = RunRoll();

        const std::map<qint64, int> expected = {
            {50, 1}, {1100, 5}, {3150, 10}, {3200, 11}, {8250, -1}};
        EXPECT_EQ(states, expected);
        EXPECT_EQ(table.sheetsShown, scoreDue ? 1 : 0);
        EXPECT_FALSE(table.state.prize.ScoreDue);
        EXPECT_FALSE(table.state.prize.MyPrizeDue);
        EXPECT_EQ(Cells(table.form), "...........");
        EXPECT_TRUE(table.form.APNG_prize.isHidden());
        EXPECT_FALSE(table.form.APNG_prize.FrameTimer().Enabled());
    }
}

TEST_F(OwnPrizeTest, AmountStandsRightAlignedOnTheCells) {
    const struct {
        double amount;
        const char* stopped;
    } cases[] = {
        {1500, ".......1500"},
        {1234.5, ".....123405"}, // the decimal point shows as 0 in a cell of its own
        {12345678901, "12345678901"},
        {1e11, "..........."}, // twelve characters: the banner shows without digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        PrizeFixture fresh;
        fresh.state.prize.NewMyPrize = c.amount;
        fresh.state.prize.MyPrizeDue = true;
        StartOwnPrizeRoll(fresh.ctx);
        while (fresh.state.prize.ReMyPrizeWeiState != 11)
            fresh.Tick();
        EXPECT_EQ(Cells(fresh.form), c.stopped);
        EXPECT_FALSE(fresh.form.APNG_prize.isHidden());
        for (int i = 0; i <= 10; ++i)
            EXPECT_FALSE(fresh.form.APNG_prizenum[i].FrameTimer().Enabled()) << i;
    }
}

// Hidden cells start on a drawn frame at 100 ms a frame; a visible cell keeps its frame. After
// the quickening they step at 50 ms.
TEST_F(OwnPrizeTest, CellsSpinFromADrawnFrameThenFaster) {
    MainForm& form = table.form;
    form.APNG_prizenum[10].Pause(3);
    form.APNG_prizenum[10].show();
    table.draw = 0.99;
    Start(1500);
    table.Tick();

    EXPECT_EQ(Cells(form), ".......8883");
    EXPECT_FALSE(form.APNG_prize.isHidden());
    EXPECT_EQ(form.APNG_prize.FrameTimer().Interval(), 200);
    for (int i = 7; i <= 10; ++i) {
        EXPECT_TRUE(form.APNG_prizenum[i].FrameTimer().Enabled()) << i;
        EXPECT_EQ(form.APNG_prizenum[i].FrameTimer().Interval(), 100) << i;
    }
    table.Tick();
    table.Tick();
    EXPECT_EQ(Cells(form), ".......9994"); // one frame on after 100 ms

    while (table.state.prize.ReMyPrizeWeiState != 5)
        table.Tick();
    for (int i = 7; i <= 10; ++i)
        EXPECT_EQ(form.APNG_prizenum[i].FrameTimer().Interval(), 50) << i;
}

// The start button settled the amount: the roll stops on its next step and leaves the banner.
TEST_F(OwnPrizeTest, SettledAmountStopsTheRollWithoutHiding) {
    Start(1500, true);
    for (int tick = 0; tick < 30; ++tick)
        table.Tick();
    SettleOwnPrize(table.ctx);
    table.state.prize.MyPrizeDue = false;

    table.Tick();

    EXPECT_FALSE(table.state.prize.MyPrizeRolling);
    EXPECT_EQ(Cells(table.form), ".......1500");
    EXPECT_FALSE(table.form.APNG_prize.isHidden());
    EXPECT_EQ(table.sheetsShown, 0);
    EXPECT_TRUE(table.state.prize.ScoreDue);
}

TEST_F(OwnPrizeTest, SettlingShowsOnlyTheAmountsCellsAndHidingTakesAll) {
    MainForm& form = table.form;
    for (int i = 0; i <= 10; ++i) {
        form.APNG_prizenum[i].show();
        form.APNG_prizenum[i].Start(7, 100);
    }
    table.state.prize.NewMyPrize = 2008;

    SettleOwnPrize(table.ctx);

    EXPECT_EQ(Cells(form), ".......2008");
    EXPECT_FALSE(form.APNG_prize.isHidden());
    EXPECT_TRUE(form.APNG_prize.FrameTimer().Enabled());
    for (int i = 0; i <= 10; ++i)
        EXPECT_FALSE(form.APNG_prizenum[i].FrameTimer().Enabled()) << i;

    table.state.prize.MyPrizeRolling = true;
    HideOwnPrize(table.ctx);

    EXPECT_EQ(Cells(form), "...........");
    EXPECT_TRUE(form.APNG_prize.isHidden());
    EXPECT_FALSE(form.APNG_prize.FrameTimer().Enabled());
    EXPECT_FALSE(table.state.prize.MyPrizeRolling);
}

} // namespace
} // namespace corvana::test
