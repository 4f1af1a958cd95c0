/*
 * Tests two text helpers. PadLeft pads a text on the left to a column width. AddWrappedText
 * appends a text to a list as one or more lines cut by column count. Digits(n) repeats 0 to 9 up
 * to n characters, so each expected cut can be read off by position.
 */
#include "rules/text_columns.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

QString Digits(int n) {
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar('0' + i % 10);
    return text;
}

TEST(PadLeft, RightAlignsShortTexts) {
    // Texts at or over the width come back unchanged; an empty text becomes all spaces.
    EXPECT_EQ(PadLeft("7", 12), QString(11, ' ') + "7");
    EXPECT_EQ(PadLeft(Digits(12), 12), Digits(12));
    EXPECT_EQ(PadLeft(Digits(15), 12), Digits(15));
    EXPECT_EQ(PadLeft(QString(), 3), QString("   "));
}

struct WrapCase {
    const char* name;
    QString text;
    int width;
    QStringList lines;
};

class AddWrappedTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(AddWrappedTextTest, CutsAtTheColumnCount) {
    QStringList lines{"earlier line"};
    AddWrappedText(lines, GetParam().text, GetParam().width);
    EXPECT_EQ(lines, QStringList{"earlier line"} + GetParam().lines);
}

const QString kHundred = Digits(100);

// Traced with width 44: the first line is cut after the character that takes the count past 44, so
// it holds 45. Each further line starts with a space and holds 43 more, so a hundred characters
// split as 0-44, 45-87 and 88-99. Text stops at the first NUL, so a leading NUL appends no line.
INSTANTIATE_TEST_SUITE_P(
    Texts, AddWrappedTextTest,
    testing::Values(
        WrapCase{"ShortTextUnchanged", Digits(10), 44, {Digits(10)}},
        WrapCase{"ExactlyOneLongerThanWidth", Digits(45), 44, {Digits(45)}},
        WrapCase{"OneCharacterOver", Digits(46), 44, {Digits(45), " " + kHundred.mid(45, 1)}},
        WrapCase{"HundredCharacters",
                 kHundred,
                 44,
                 {kHundred.mid(0, 45), " " + kHundred.mid(45, 43), " " + kHundred.mid(88)}},
        WrapCase{"EndsAtNul", QString("abcd") + QChar(0) + "efgh", 44, {"abcd"}},
        WrapCase{"NulFirstAppendsNothing", QString(QChar(0)) + "abc", 44, {}},
        WrapCase{"EmptyAppendsNothing", QString(), 44, {}},
        WrapCase{"SingleByteFitsWidth", "abcd", 4, {"abcd"}},
        // Each of these counts two columns, so the line is cut sooner.
        WrapCase{"DoubleByteCountsTwo",
                 QString::fromUtf8("中中中a"),
                 4,
                 {QString::fromUtf8("中中中"), " a"}},
        // The narrow layout wraps at 31 columns.
        WrapCase{
            "NarrowLayout", kHundred.left(40), 31, {kHundred.left(32), " " + kHundred.mid(32, 8)}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
