// System lines on real forms: the history list of the chat window and the table's two ticker
// lines.
#include "chat/forms/talk.h"
#include "chat/sys_messages.h"
#include "support/qt_printers.h"
#include "table/main_form.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace corvana {
namespace {

QStringList Entries(const KitListBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries.append(list.item(i)->text());
    return entries;
}

class SysMsgTest : public testing::Test {
protected:
    // Adds text as a caller does and hands back what the caller's variable holds afterwards.
    QString Add(const QString& text) {
        QString held = text;
        AddSysMsg(lines, held);
        return held;
    }
    QStringList Upper() const { return Entries(form.Sysmsg[0]); }
    QStringList Lower() const { return Entries(form.Sysmsg[1]); }
    QStringList History() const { return Entries(talk.Text1); }

    MainForm form;
    Talk talk{&form};
    ChatLines lines{talk.Text1, form.Sysmsg};
};

TEST_F(SysMsgTest, TheTickerShowsTheLastTwoLinesNewestAtTheBottom) {
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C"),
                  d = QStringLiteral("D");
    struct Step {
        QString added;
        QStringList upper;
        QStringList lower;
    };
    for (const Step& step :
         {Step{a, {a}, {}}, Step{b, {a}, {b}}, Step{c, {b}, {c}}, Step{d, {c}, {d}}}) {
        Add(step.added);
        EXPECT_EQ(Upper(), step.upper) << "after " << step.added.toStdString();
        EXPECT_EQ(Lower(), step.lower) << "after " << step.added.toStdString();
    }
    EXPECT_EQ(History(), (QStringList{a, b, c, d}));
}

TEST_F(SysMsgTest, ABlankTextChangesNothing) {
    Add(QStringLiteral("first"));
    Add(QStringLiteral("second"));
    for (const QString& blank : {QString(), QStringLiteral("     ")}) {
        EXPECT_EQ(Add(blank), blank);
        EXPECT_EQ(Upper(), QStringList{QStringLiteral("first")});
        EXPECT_EQ(Lower(), QStringList{QStringLiteral("second")});
        EXPECT_EQ(History().size(), 2);
    }
}

TEST_F(SysMsgTest, ALongLineIsWholeInTheHistoryAndCutForTheTickerAndTheCaller) {
    QString sixty;
    for (int i = 0; i < 60; ++i)
        sixty.append(QChar(u'a' + i % 26));
    const QString held = Add(sixty);

    // The first line takes the character at which the count reached 44 columns; the rest
    // follows after one space.
    EXPECT_EQ(History(), (QStringList{sixty.left(45), u' ' + sixty.mid(45)}));
    EXPECT_EQ(held, sixty.left(45));
    EXPECT_EQ(Upper(), QStringList{sixty.left(45)});
}

TEST_F(SysMsgTest, DoubleByteCharactersCountTwoColumnsAndOneTickerCharacter) {
    QString text;
    for (int i = 0; i < 50; ++i)
        text.append(QChar(0x4E00 + i)); // 50 CJK characters: 100 columns, 100 GBK bytes
    const QString held = Add(text);

    // 44 columns are reached after 22 characters; the first line takes one more, and that one
    // counts towards the second line too, which therefore ends after 21.
    EXPECT_EQ(History(),
              (QStringList{text.left(23), u' ' + text.mid(23, 21), u' ' + text.mid(44)}));
    EXPECT_EQ(held, text.left(45));
    EXPECT_EQ(Upper(), QStringList{text.left(45)});
}

TEST_F(SysMsgTest, MixedTextWrapsByColumns) {
    // 19 ASCII characters (19 columns), then CJK characters (2 each): 44 columns are passed
    // after 32 characters, and the first line takes the 33rd too.
    const QString text = QStringLiteral("Notice: you bought ") + QStringLiteral("一盒香烟，") +
                         QStringLiteral("价值一百个金币，请到物品栏查看并使用。");
    ASSERT_EQ(text.size(), 19 + 5 + 19);
    Add(text);
    EXPECT_EQ(History(), (QStringList{text.left(33), u' ' + text.mid(33)}));
}

TEST_F(SysMsgTest, LeadingBlanksAreKept) {
    const QString text = QStringLiteral("   indented");
    EXPECT_EQ(Add(text), text);
    EXPECT_EQ(History(), QStringList{text});
    EXPECT_EQ(Upper(), QStringList{text});
}

TEST_F(SysMsgTest, TheTickerCutCountsCharactersOutsideTheBasicPlaneOnce) {
    QString text;
    for (int i = 0; i < 50; ++i)
        text.append(QString::fromUtf16(u"\U0001F600"));
    EXPECT_EQ(Add(text), text.left(90));
    EXPECT_EQ(Upper(), QStringList{text.left(90)});
    // A lone half of a pair is one character.
    EXPECT_EQ(FirstChars(QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("bc"), 2).size(), 2);
}

TEST_F(SysMsgTest, TheHistoryIsScrolledToItsEndWhileTheWindowIsHidden) {
    for (int i = 0; i < 40; ++i)
        Add(QStringLiteral("line %1").arg(i));
    ASSERT_FALSE(talk.isVisible());
    talk.show();
    QScrollBar& bar = *talk.Text1.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    EXPECT_EQ(bar.value(), bar.maximum());
    const QRect last = talk.Text1.visualItemRect(talk.Text1.item(39));
    EXPECT_TRUE(talk.Text1.viewport()->rect().contains(last)) << testing::PrintToString(last);
}

} // namespace
} // namespace corvana
