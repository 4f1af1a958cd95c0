/*
 * Checks the shop's purchase arithmetic against tables of cases: the largest count a player may
 * buy, the cap on the plus button, the text rule for the count box, and the amount left after the
 * room base. Each case holds its inputs and its expected result, and a failed check prints the
 * inputs.
 */
#include "shop/purchase_rules.h"

#include <gtest/gtest.h>
#include <limits>

namespace corvana {
namespace {

// Halves round to the even count: 250/100 gives 2, 350/100 gives 4, 450/100 gives 4 and 550/100
// gives 6. Anything below 1, a negative amount, and a zero or negative price all give 1. Quotients
// of 1000 or more stop at 1000, and so does an infinite amount.
TEST(PurchaseRules, TheLargestCountIsTheRoundedQuotientBetweenOneAndAThousand) {
    struct Case {
        double available;
        double price;
        qint32 max;
    };
    const Case cases[] = {
        {1000, 100, 10},     {250, 100, 2},
        {350, 100, 4},       {450, 100, 4},
        {550, 100, 6},       {260, 100, 3},
        {100, 100, 1},       {99, 100, 1},
        {-500, 100, 1},      {200000, 100, 1000},
        {100050, 100, 1000}, {0.5, 0.25, 2},
        {5e18, 1, 1000},     {1000, 0, 1},
        {1000, -100, 1},     {std::numeric_limits<double>::infinity(), 100, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(max_buy_num(c.available, c.price), c.max) << c.available << " / " << c.price;
}

// Unlike the largest count, the cap keeps the fraction of the quotient: 350/100 stays 3.5 and
// 50/100 stays 0.5. A zero or negative amount and a non-positive price give 1, and 1e9/100 stops
// at 1000.
TEST(PurchaseRules, ThePlusButtonCapKeepsItsFraction) {
    struct Case {
        double available;
        double price;
        double cap;
    };
    const Case cases[] = {
        {1000, 100, 10}, {350, 100, 3.5},  {50, 100, 0.5}, {0, 100, 1},
        {-50, 100, 1},   {1e9, 100, 1000}, {1000, 0, 1},   {1000, -5, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PlusButtonCap(c.available, c.price), c.cap)
            << c.available << " / " << c.price;
}

// Between hands the text is cut to its leading integer and held between 1 and the largest: "3.9"
// gives 3 and "12abc" gives 12. During a hand the pending count is taken off the largest, so "9"
// with 3 pending against 10 gives 7, and with 12 pending the result can fall to -2.
TEST(PurchaseRules, TheCountRuleTruncatesAndKeepsTheCountWithinTheLargest) {
    struct Case {
        const char* text;
        bool inHand;
        qint32 pending;
        qint32 max;
        const char* count;
    };
    const Case cases[] = {
        {"5", false, 0, 10, "5"},
        {"", false, 0, 10, "1"},
        {"abc", false, 0, 10, "1"},
        {"12abc", false, 0, 100, "12"},
        {"3.9", false, 0, 10, "3"},
        {"-3", false, 0, 10, "1"},
        {"0", false, 0, 10, "1"},
        {"9", false, 0, 4, "4"},
        {"99999999999999999999999", false, 0, 1000, "1000"},
        {"-99999999999999999999999", false, 0, 1000, "1"},
        {"5", false, 8, 10, "5"}, // the pending order counts only during a hand
        {"5", true, 3, 10, "5"},
        {"9", true, 3, 10, "7"},
        {"5", true, 10, 10, "0"},
        {"5", true, 12, 10, "-2"},
        {"0", true, 0, 10, "1"},
        {"-2", true, 3, 10, "-2"},
        {"-3", true, 3, 10, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountRuleText(QString::fromUtf8(c.text), c.inHand, c.pending, c.max),
                  QString::fromUtf8(c.count))
            << c.text << (c.inHand ? " in hand, pending " : " between hands, pending ") << c.pending
            << ", largest " << c.max;
}

// The coins are unsigned and the result is a double, so a room base above the coins gives -50
// rather than wrapping round.
TEST(PurchaseRules, TheAvailableAmountIsTheCoinsLessTheRoomBase) {
    EXPECT_DOUBLE_EQ(AvailableAmount(1200, 200), 1000);
    EXPECT_DOUBLE_EQ(AvailableAmount(150, 200), -50);
    EXPECT_DOUBLE_EQ(AvailableAmount(std::numeric_limits<quint64>::max(), 0),
                     18446744073709551615.0);
}

} // namespace
} // namespace corvana
