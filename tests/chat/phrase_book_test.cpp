/*
 * Tests how PhraseBook reads the two stock-phrase lists from a GBK phrase file. Each test writes a
 * file into a temporary directory and builds a PhraseBook on its path. Lines returns a whole list,
 * with missing keys kept as empty lines. Phrase takes a 1-based line number and gives an empty
 * string outside the list. The file is read only on the first call to either method, and that
 * reading is kept from then on.
 */
#include "chat/phrase_book.h"
#include "chat/phrase_table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

class PhraseBookTest : public testing::Test {
protected:
    void WriteFile(const QStringList& lines) { WritePhraseFile(path_, lines); }

    QTemporaryDir dir_;
    // This member needs dir_ to be constructed before it. It is, because members are initialised
    // in the order they are declared.
    QString path_ = dir_.filePath(QStringLiteral("chat.ini"));
};

// With no file at all, both lists are empty and every line number gives an empty string.
TEST_F(PhraseBookTest, MissingFileGivesTwoEmptyLists) {
    PhraseBook book(path_);
    EXPECT_TRUE(book.Lines(PhraseList::List1).isEmpty());
    EXPECT_TRUE(book.Lines(PhraseList::List2).isEmpty());
    EXPECT_EQ(book.Phrase(PhraseList::List2, 1), QString());
}

// The num key decides how many lines a list has. Keys above num are ignored, and any number up to
// num with no key becomes an empty line.
TEST_F(PhraseBookTest, ListsAreReadUpToTheirNumberWithGapsAsEmptyLines) {
    struct Case {
        const char* what;
        QString num;
        QStringList keys; // "key=value" lines of the section besides num
        QStringList lines;
    };
    const QStringList abc{"1=甲", "2=乙", "3=丙"};
    // The num value is rounded half to even, so "2.5" gives 2 and "1.5" also gives 2. Leading
    // digits count and surrounding blanks are ignored. A negative value, or one beyond 16 bits,
    // yields no lines.
    const Case cases[] = {
        {"every key present", "3", abc, {"甲", "乙", "丙"}},
        {"keys beyond num unread", "2", abc, {"甲", "乙"}},
        {"a gap below num", "3", {"1=甲", "3=丙"}, {"甲", "", "丙"}},
        {"num beyond the keys", "4", {"2=乙"}, {"", "乙", "", ""}},
        {"num not a number", "abc", abc, {}},
        {"num missing", "", abc, {}},
        {"leading number", "2x", abc, {"甲", "乙"}},
        {"blanks inside ignored", " 1 ", abc, {"甲"}},
        {"a half rounds to even, down", "2.5", abc, {"甲", "乙"}},
        {"a half rounds to even, up", "1.5", abc, {"甲", "乙"}},
        {"below a half rounds down", "2.49", abc, {"甲", "乙"}},
        {"negative", "-3", abc, {}},
        {"beyond 16 bits", "40000", abc, {}},
        {"far beyond", "99999999999999999999", abc, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a [Phrase1] section is written, so list 2 must stay empty in every case.
        QStringList file{"[Phrase1]", "num=" + c.num};
        file += c.keys;
        WriteFile(file);
        PhraseBook book(path_);
        EXPECT_EQ(book.Lines(PhraseList::List1), c.lines);
        EXPECT_TRUE(book.Lines(PhraseList::List2).isEmpty());
    }
}

// num=32767 is cut to kMaxLines. Key 255 is still the last line and key 256 is dropped, so the cap
// is 255 lines.
TEST_F(PhraseBookTest, ALargeNumberStopsAtTheLinesAMessageCanName) {
    WriteFile({"[Phrase2]", "num=32767", "1=first", "255=last", "256=beyond"});
    PhraseBook book(path_);
    const QStringList& lines = book.Lines(PhraseList::List2);
    ASSERT_EQ(lines.size(), PhraseBook::kMaxLines);
    EXPECT_EQ(lines.first(), "first");
    EXPECT_EQ(lines.last(), "last");
    // There is no key 2, so its line is present but empty.
    EXPECT_EQ(lines[1], QString());
}

// Comment lines are skipped, and values are trimmed of surrounding blanks. Section and key names
// match regardless of case ("[phrase2]", "NUM"), and each section feeds only its own list.
TEST_F(PhraseBookTest, GbkTextComesBackAsWrittenAndTheListsStayApart) {
    WriteFile({"; 注释", "[Phrase1]", "num=2", "1=  你好，合作愉快！  ", "2=快点吧", "[phrase2]",
               "NUM=1", "1=牌打得好 ok"});
    PhraseBook book(path_);
    EXPECT_EQ(book.Lines(PhraseList::List1), (QStringList{"你好，合作愉快！", "快点吧"}));
    EXPECT_EQ(book.Lines(PhraseList::List2), QStringList{"牌打得好 ok"});
    EXPECT_EQ(book.Phrase(PhraseList::List1, 2), "快点吧");
    EXPECT_EQ(book.Phrase(PhraseList::List2, 1), "牌打得好 ok");
    // Phrase numbers start at 1. Zero, negatives, numbers past the list's length and numbers past
    // the cap all give an empty string.
    for (int line : {0, -1, 2, 256})
        EXPECT_EQ(book.Phrase(PhraseList::List2, line), QString()) << line;
}

// The constructor reads nothing: the file rewritten after construction is the one seen. Later
// rewrites, and even deleting the file, leave the first reading unchanged.
TEST_F(PhraseBookTest, TheFileIsReadOnceOnFirstUse) {
    WriteFile({"[Phrase1]", "num=1", "1=旧"});
    PhraseBook book(path_);
    WriteFile({"[Phrase1]", "num=1", "1=先"});
    EXPECT_EQ(book.Phrase(PhraseList::List1, 1), "先") << "nothing is read before the first use";
    WriteFile({"[Phrase1]", "num=2", "1=新", "2=多"});
    EXPECT_EQ(book.Lines(PhraseList::List1), QStringList{"先"});
    QFile::remove(path_);
    EXPECT_EQ(book.Lines(PhraseList::List1), QStringList{"先"});
}

} // namespace
} // namespace corvana::test
