#include "shop/prize_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace corvana::test {
namespace {

// The twelve labels as the bar shows them: a label's caption, "." while hidden.
QString Bar(const MainForm& form) {
    QString shown;
    for (int i = 0; i < 12; ++i) {
        const KitLabel& label = form.Lb_prize[i];
        shown += label.isHidden() ? QStringLiteral(".") : label.Caption();
    }
    return shown;
}

class JackpotTest : public testing::Test {
protected:
    // Pump ticks until the roll is over; the bar at every tick at which it changed, by the
    // milliseconds since the roll began.
    std::map<qint64, QString> RollToTheEnd() {
        std::map<qint64, QString> changes;
        const qint64 start = table.Elapsed();
        QString last = Bar(table.form);
        for (int tick = 0; tick < 1000 && table.state.prize.PoolRolling; ++tick) {
            table.Tick();
            EXPECT_TRUE(table.form.Lb_prize[6].isHidden()) << table.Elapsed() - start;
            if (Bar(table.form) != last)
                changes[table.Elapsed() - start] = last = Bar(table.form);
        }
        EXPECT_FALSE(table.state.prize.PoolRolling);
        return changes;
    }

    PrizeFixture table;
};

TEST_F(JackpotTest, FirstValueShowsAtOnceRightAligned) {
    const struct {
        double value;
        const char* bar;
    } cases[] = {
        {12345, ".......12345"},
        {2.5, ".........2.5"},
        {999999999999, "999999999999"},
    };
    for (const auto& c : cases) {
        PrizeFixture fresh;
        ApplyJackpot(fresh.ctx, c.value);
        EXPECT_FALSE(fresh.state.prize.PoolRolling) << c.value;
        EXPECT_EQ(Bar(fresh.form), c.bar) << c.value;
    }
}

// 9999 -> 12345 at the 50 ms pump: a counting step 250 ms after the last while the digit is 0
// to 4, 150 ms while it is 5 to 9, the settling on the next tick; while the units count, the
// higher positions show their digit only on the ticks of a step.
TEST_F(JackpotTest, NewValueRollsFromTheUnitsLeftwards) {
    ApplyJackpot(table.ctx, 9999);
    ASSERT_EQ(Bar(table.form), "........9999");
    ApplyJackpot(table.ctx, 12345);
    ASSERT_TRUE(table.state.prize.PoolRolling);

    const std::map<qint64, QString> changes = RollToTheEnd();

    const std::map<qint64, QString> expected = {
        {50, ".......00000"},   {100, "..........00"},  {300, ".......11111"},
        {350, "..........11"},  {1050, ".......44444"}, {1200, ".......55555"},
        {1800, ".......99999"}, {1850, "..........95"}, {2050, ".......00005"},
        {2300, ".......11115"}, {3800, ".......99995"}, {3850, ".......99945"},
        {5850, ".......99345"}, {7850, ".......92345"}, {9800, ".......92345"},
        {9850, ".......12345"},
    };
    for (const auto& [ms, bar] : expected) {
        SCOPED_TRACE(ms);
        auto shown = changes.upper_bound(ms);
        ASSERT_NE(shown, changes.begin());
        EXPECT_EQ(std::prev(shown)->second, bar);
    }

    // The units label's captions in time: ten counting steps, then its real digit.
    std::vector<std::pair<qint64, QString>> units;
    QString caption;
    for (const auto& [ms, bar] : changes) {
        if (bar.right(1) != caption)
            units.emplace_back(ms, caption = bar.right(1));
    }
    const std::vector<std::pair<qint64, QString>> unitsExpected = {
        {50, "0"},   {300, "1"},  {550, "2"},  {800, "3"},  {1050, "4"}, {1200, "5"},
        {1350, "6"}, {1500, "7"}, {1650, "8"}, {1800, "9"}, {1850, "5"}};
    EXPECT_EQ(units, unitsExpected);
    EXPECT_EQ(changes.rbegin()->first, 9850);
    EXPECT_EQ(Bar(table.form), ".......12345");
}

TEST_F(JackpotTest, SameValueDuringItsRollEndsItWithTheWholeValue) {
    ApplyJackpot(table.ctx, 9999);
    ApplyJackpot(table.ctx, 12345);
    for (int tick = 0; tick < 20; ++tick)
        table.Tick();
    ASSERT_NE(Bar(table.form), ".......12345");

    ApplyJackpot(table.ctx, 12345);

    EXPECT_FALSE(table.state.prize.PoolRolling);
    EXPECT_EQ(Bar(table.form), ".......12345");
}

TEST_F(JackpotTest, ValueAfterNothingOrZeroShowsAtOnce) {
    ApplyJackpot(table.ctx, 0);
    EXPECT_EQ(Bar(table.form), "...........0");
    ApplyJackpot(table.ctx, 800);
    EXPECT_FALSE(table.state.prize.PoolRolling);
    EXPECT_EQ(Bar(table.form), ".........800");
}

// Thirteen characters do not fit the twelve labels: the display and the value it rolls from
// stay.
TEST_F(JackpotTest, TextLongerThanTheLabelsKeepsTheDisplay) {
    for (double tooLong : {1e12, -99999999999.5, 1e-11}) {
        PrizeFixture fresh;
        ApplyJackpot(fresh.ctx, 9999);
        ApplyJackpot(fresh.ctx, tooLong);
        EXPECT_EQ(Bar(fresh.form), "........9999") << tooLong;
        EXPECT_EQ(fresh.state.prize.NewPrizePool, 9999) << tooLong;
        EXPECT_FALSE(fresh.state.prize.PoolRolling) << tooLong;
    }
}

// A roll whose value became too long (set by another path) stops where it is.
TEST_F(JackpotTest, RollTowardsATextTooLongStops) {
    ApplyJackpot(table.ctx, 9999);
    table.state.prize.NewPrizePool = 1e13;
    table.state.prize.PoolRolling = true;
    table.Tick();
    EXPECT_FALSE(table.state.prize.PoolRolling);
    EXPECT_EQ(Bar(table.form), "........9999");
}

TEST(PrizeTextTest, ShortestDecimalWithoutExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12345, "12345"},           {2.5, "2.5"}, {0.1, "0.1"},
        {1e15, "1000000000000000"}, {-3, "-3"},   {1500.25, "1500.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrizeText(c.value), c.text) << c.value;
}

} // namespace
} // namespace corvana::test
