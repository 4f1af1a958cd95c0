/*
 * Exercises HandHistory, which writes each hand's seat names, picture indices and eight sheet
 * lists as one INI section named juNum:N. It reads them back into SheetLists, along with colours
 * for the names. Each test works on a fresh info.qx file in a temporary directory. Some tests read
 * or damage keys directly through classIniFile, to check the stored spelling or how missing and
 * malformed values load. Loading replaces the lists one at a time in list order, so a failure
 * partway through leaves the earlier lists new and the later ones old.
 */
#include "platform/ini_file.h"
#include "rules/settle/hand_record.h"
#include "rules/settle/settle_sheet.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

class HandHistoryTest : public testing::Test {
protected:
    QTemporaryDir dir_; // first: the history below is built from its path
    QString Path() const { return dir_.filePath("info.qx"); }
    HandHistory history_{Path()};
    HandMarkTable marks_{};

    // Builds eight lists whose lines carry leading and trailing blanks and end with the mark plus
    // the list index. A load then shows both the trimming and which save the lines came from.
    static SheetLists Sheet(const QString& mark) {
        SheetLists lists;
        for (int j = 0; j < kSheetLists; ++j)
            lists[j] = {QStringLiteral("   初始：10%1").arg(j), QStringLiteral(" 灵活封顶 "),
                        QStringLiteral(" "), mark + QString::number(j)};
        return lists;
    }
    // One (name, picture index) pair per seat; seat 1's empty index is still written, as an empty
    // key.
    static SheetNames Names() { return {{{"甲", "3"}, {"乙", ""}, {"丙", "19"}, {"丁", "0"}}}; }
    // Reads one key back with the same size limit the history uses.
    QString Key(const QString& section, const QString& key) const {
        return classIniFile(Path(), kMaxHandHistoryBytes).GetIniKey(section, key);
    }
};

TEST_F(HandHistoryTest, WritesTheSectionWithItsKeySpellings) {
    history_.SaveHandRecord(1, Names(), Sheet("x"));
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[juNum:1]\r\nname( 0 )="));
    EXPECT_TRUE(text.contains("\r\nPicIndex( 1 )=\r\n"));
    // List 5 holds four lines, so its count key is 4 and its lines follow as count( 5 )( k ).
    EXPECT_TRUE(text.contains("\r\ncount( 5 )=4\r\ncount( 5 )( 0 )="));
    EXPECT_TRUE(text.contains("\r\ncount( 7 )( 3 )=x7\r\n"));
    EXPECT_EQ(Key("juNum:1", "name( 2 )"), QStringLiteral("丙"));
    EXPECT_EQ(Key("juNum:1", "PicIndex( 2 )"), QStringLiteral("19"));
    // Names, heads and counts come before the lines, in seat and list order.
    EXPECT_LT(text.indexOf("PicIndex( 3 )"), text.indexOf("count( 0 )="));
    EXPECT_LT(text.indexOf("count( 0 )( 3 )"), text.indexOf("count( 1 )="));
}

TEST_F(HandHistoryTest, RoundTripTrimsBlanksAndColoursTheNames) {
    history_.SaveHandRecord(2, Names(), Sheet("y"));
    // The one mark set here makes the second returned colour kSheetZeroGreen; the other three stay
    // kSheetWinRed.
    marks_[1][2] = true;
    SheetLists lists;
    const auto colours = history_.LoadHandRecord(2, lists, marks_, 2);
    ASSERT_TRUE(colours.has_value());
    // Leading and trailing blanks are trimmed, while a line that is only a space comes back as a
    // single space.
    for (int j = 0; j < kSheetLists; ++j) {
        EXPECT_EQ(lists[j],
                  (QStringList{QStringLiteral("初始：10%1").arg(j), QStringLiteral("灵活封顶"), " ",
                               QStringLiteral("y%1").arg(j)}));
    }
    EXPECT_EQ(*colours,
              (std::array<QRgb, 4>{kSheetWinRed, kSheetZeroGreen, kSheetWinRed, kSheetWinRed}));
}

TEST_F(HandHistoryTest, ListsTakeExactlyTheStoredLength) {
    SheetLists stored = Sheet("z");
    stored[0] = {"a"};
    stored[1] = {"a", "b", "c", "d", "e", "f"};
    stored[2] = {};
    history_.SaveHandRecord(3, Names(), stored);
    SheetLists lists = Sheet("old");
    history_.LoadHandRecord(3, lists, marks_, 3);
    EXPECT_EQ(lists[0], QStringList{"a"});
    EXPECT_EQ(lists[1], (QStringList{"a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(lists[2].isEmpty());
}

TEST_F(HandHistoryTest, HandZeroAndAMissingSectionChangeNothing) {
    history_.SaveHandRecord(1, Names(), Sheet("x"));
    SheetLists lists = Sheet("keep");
    EXPECT_FALSE(history_.LoadHandRecord(0, lists, marks_, 1).has_value());
    EXPECT_FALSE(history_.LoadHandRecord(9, lists, marks_, 1).has_value());
    EXPECT_EQ(lists, Sheet("keep"));
}

TEST_F(HandHistoryTest, StopsAtTheFirstMissingCount) {
    history_.SaveHandRecord(4, Names(), Sheet("new"));
    classIniFile ini(Path(), kMaxHandHistoryBytes);
    // Removing count( 3 ) makes the load fail after lists 0 to 2 were already replaced; lists 3
    // onward keep their old lines.
    ini.DelIniKey("juNum:4", "count( 3 )");
    SheetLists lists = Sheet("old");
    EXPECT_FALSE(history_.LoadHandRecord(4, lists, marks_, 4).has_value());
    EXPECT_EQ(lists[2][3], "new2");
    EXPECT_EQ(lists[3], Sheet("old")[3]);
    EXPECT_EQ(lists[7], Sheet("old")[7]);
}

TEST_F(HandHistoryTest, DamagedCountsAreClampedAndMissingLinesAreBlank) {
    classIniFile ini(Path(), kMaxHandHistoryBytes);
    // Traced: a count beyond the limit is held to kMaxStoredLines, and -4 or abc give an empty
    // list. 2.9 reads as 2, and lines with no key come back as a single space.
    const char* counts[] = {"99999999999", "-4", "abc", "2.9", "3", "0", "0", "0"};
    for (int j = 0; j < kSheetLists; ++j)
        ini.WriteIniKey("juNum:5", QStringLiteral("count( %1 )").arg(j), counts[j]);
    ini.WriteIniKey("juNum:5", "count( 4 )( 1 )", "kept");
    SheetLists lists = Sheet("old");
    ASSERT_TRUE(history_.LoadHandRecord(5, lists, marks_, 5).has_value());
    EXPECT_EQ(lists[0].size(), kMaxStoredLines);
    EXPECT_TRUE(lists[1].isEmpty());
    EXPECT_TRUE(lists[2].isEmpty());
    EXPECT_EQ(lists[3], (QStringList{" ", " "}));
    EXPECT_EQ(lists[4], (QStringList{" ", "kept", " "}));
}

TEST_F(HandHistoryTest, ANewerHandOfTheSameNumberLeavesItsSurplusKeys) {
    history_.SaveHandRecord(1, Names(), Sheet("first"));
    SheetLists shorter = Sheet("second");
    shorter[0] = {"only"};
    // Saving hand 1 again rewrites only the keys of the shorter sheet, so list 0 keeps its old
    // fourth line. Loading reads only as many lines as the count says.
    history_.SaveHandRecord(1, Names(), shorter);
    EXPECT_EQ(Key("juNum:1", "count( 0 )"), "1");
    EXPECT_EQ(Key("juNum:1", "count( 0 )( 3 )"), "first0");
    SheetLists lists;
    history_.LoadHandRecord(1, lists, marks_, 1);
    EXPECT_EQ(lists[0], QStringList{"only"});
}

TEST_F(HandHistoryTest, NoColoursAfterTwoHundredHands) {
    history_.SaveHandRecord(7, Names(), Sheet("x"));
    SheetLists lists;
    // With 200 as the last argument no colours come back, yet the lists are still loaded.
    EXPECT_FALSE(history_.LoadHandRecord(7, lists, marks_, 200).has_value());
    EXPECT_EQ(lists[0].size(), 4);
}

} // namespace
} // namespace corvana::test
