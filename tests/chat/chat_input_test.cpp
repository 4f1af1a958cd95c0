// The chat box on the seated table: Enter sends the line (public or whispered) at most once in
// 800 ms, the toolbar's send button sends it at any time, Backspace in the whisper prefix ends the
// whisper, the "聊天" mark toggles the history and the room strip puts the strip buttons' hover
// pictures back.
#include "chat/chat_line.h"
#include "chat/chat_server.h"
#include "chat/forms/talk.h"
#include "chat/phrase_window.h"
#include "chat/whisper.h"
#include "platform/text_codec.h"
#include "protocol/message_catalogue.h"
#include "support/pointer.h"
#include "table/design_font.h"

#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace corvana::test {
namespace {

// The name that opens every public line; the server stub is also built with it.
const QString kOwnName = QStringLiteral("东风ab");
// The prefix the program writes for a whisper to 西风. Its length places the carets in the Backspace
// cases.
const QString kWest = WhisperPrefixOf(QStringLiteral("西风"));
// The mask a whisper to that seat carries in byte 11.
constexpr quint8 kWestMask = 8;
// The history note added when Enter comes inside the rate limit.
const QString kTooFast = QStringLiteral("（发送消息太快！）");

// Every byte the server must see of a typed line: no list, no line number, no name at 218.
GamePacket LinePacket(quint8 whisperSeat, const QString& text) {
    // Starting from all zeros, only the type, seat mask 2, the whisper seat at 11 and the GBK text
    // from byte 16 are set. Comparing with what the server received therefore also checks that no
    // other byte was written.
    GamePacket packet{};
    packet[kTypeByte] = MSG_CHAT;
    packet[kSeatMaskByte] = 2;
    packet[11] = whisperSeat;
    const QByteArray gbk = ToGbk(text);
    std::copy(gbk.begin(), gbk.end(), packet.begin() + 16);
    return packet;
}

// The own name, 说道： and a blank come before the text, and the result is cut to 100 characters.
// "东风ab" plus the marker take 8, so only 92 characters of a 100-character line survive.
GamePacket PublicLine(const QString& typed) {
    return LinePacket(0, (kOwnName + QStringLiteral("说道： ") + typed).left(100));
}

class ChatInputTest : public testing::Test {
protected:
    // The form is made active and the box focused, so key events and keyClicks aimed at no widget
    // both reach the box.
    ChatInputTest() {
        QApplication::setActiveWindow(&table.form);
        chat.setFocus();
    }

    // Sets the whisper state directly: an empty prefix means seat 0, any other prefix means West's
    // mask. A draft is written so tests can see whether ending the whisper clears it.
    void Whisper(const QString& prefix) {
        table.state.chat.WhisperPrefix = prefix;
        table.state.chat.WhisperSeat = prefix.isEmpty() ? 0 : kWestMask;
        table.state.chat.ChatDraft = QStringLiteral("草稿");
    }
    void Type(const QString& text, int caret) {
        chat.setText(text);
        chat.setCursorPosition(caret);
    }
    void Press(Qt::Key key) { QTest::keyClick(&chat, key); }
    // Lets the rate limit's timer run out.
    void WaitOutTheLimit() { table.driver.Advance(800); }

    // Returns what the server stub took in for the count asked; callers still assert the size
    // themselves.
    const std::vector<GamePacket>& Received(size_t count) { return server_.Received(count); }

    // Text of the newest history line, or an empty string when the history has no lines.
    QString LastHistoryLine() const {
        const KitListBox& list = table.app.talk.Text1;
        return list.count() > 0 ? list.item(list.count() - 1)->text() : QString();
    }

    // chat and server_ are built from table, so table has to be declared first.
    TableFixture table{kLargeTableScreen};
    KitTextBox& chat = table.form.Chat;
    ChatServer server_{table, kOwnName};
};

TEST_F(ChatInputTest, EnterSendsTheLinePublicOrWhisperedOrNothing) {
    struct Case {
        const char* what;
        QString prefix;
        QString box;
        std::optional<GamePacket> sent; // none: nothing goes out and the box keeps its text
    };
    // 100 characters, of which a public line keeps 92 after the 8-character name and marker.
    const QString longLine(100, QChar(u'长'));
    const Case cases[] = {
        {"a public line under the own name",
         {},
         QStringLiteral("大家好 ok"),
         PublicLine(QStringLiteral("大家好 ok"))},
        {"a whisper: the text after the prefix to the seat", kWest, kWest + QStringLiteral("快点"),
         LinePacket(kWestMask, QStringLiteral("快点"))},
        {"a whisper whose prefix stands inside the text keeps both sides", kWest,
         QStringLiteral("ab") + kWest + QStringLiteral("cd"), LinePacket(kWestMask, "abcd")},
        {"the prefix gone from the box: public", kWest, QStringLiteral("hi"),
         PublicLine(QStringLiteral("hi"))},
        {"a long public line loses its end", {}, longLine, PublicLine(longLine)},
        {"an empty box", {}, {}, std::nullopt},
        {"blanks only", {}, QStringLiteral("   "), std::nullopt},
        {"the prefix alone", kWest, kWest, std::nullopt},
        {"the prefix between blanks", kWest, QStringLiteral("  ") + kWest + QStringLiteral(" "),
         std::nullopt},
    };
    // Total of packets the server should hold so far, one per case that sends.
    size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Whisper(c.prefix);
        Type(c.box, 0);
        Press(Qt::Key_Return);
        // Even an Enter that sends nothing starts the limit.
        EXPECT_FALSE(table.state.chat.ChatAllowed) << "every Enter starts the limit";
        if (c.sent) {
            EXPECT_EQ(chat.text(), QString());
            EXPECT_EQ(table.state.chat.WhisperPrefix, QString()) << "the whisper ends";
            // The prefix is cleared but the seat mask stays, even in the case where the prefix was
            // gone from the box and the line went out public.
            EXPECT_EQ(table.state.chat.WhisperSeat, c.prefix.isEmpty() ? 0 : kWestMask);
            ++count;
        } else {
            // Nothing sent: the box and the prefix are left for the player.
            EXPECT_EQ(chat.text(), c.box);
            EXPECT_EQ(table.state.chat.WhisperPrefix, c.prefix);
        }
        const std::vector<GamePacket>& received = Received(count);
        ASSERT_EQ(received.size(), count);
        if (c.sent) {
            EXPECT_EQ(received.back(), *c.sent);
        }
        // 800 ms ends the limit, so every case's Enter comes first in its window.
        WaitOutTheLimit();
    }
}

// The box takes 100 typed characters; a longer text the program sets stays whole and takes no
// more typing, only less. It shows them in the table's CJK face at 15.75 points, light cyan on
// black.
TEST_F(ChatInputTest, TheBoxTakesAHundredTypedCharactersInItsDesignedLook) {
    const QString tail = QStringLiteral("0123456789");
    // 100 typed characters plus 10 more, and the box stops at 100.
    const QString typed(100, QChar(u'x'));
    Type({}, 0);
    QTest::keyClicks(&chat, typed + tail);
    EXPECT_EQ(chat.text(), typed);
    // The program sets 110 characters and they stay whole. Typing at the end adds nothing, and
    // after one Backspace a y is still refused, so 109 remain.
    const QString set = QString(50, QChar(u'长')) + QString(50, QChar(u'x')) + tail;
    Type(set, static_cast<int>(set.size()));
    EXPECT_EQ(chat.text(), set);
    QTest::keyClicks(&chat, QStringLiteral("y"));
    EXPECT_EQ(chat.text(), set);
    Press(Qt::Key_Backspace);
    QTest::keyClicks(&chat, QStringLiteral("y"));
    EXPECT_EQ(chat.text(), set.chopped(1)) << "typing never brings it past its length";

    EXPECT_EQ(chat.font().family(), DesignFont(15.75).family());
    EXPECT_DOUBLE_EQ(chat.font().pointSizeF(), 15.75);
    EXPECT_EQ(chat.palette().color(QPalette::Text), QColor(128, 255, 255));
    EXPECT_EQ(chat.palette().color(QPalette::Base), QColor(Qt::black));
}

// The 100 characters are what the player types: the prefix the program puts before a full box
// when a whisper starts keeps the whole draft behind it, and the whisper sends all of it.
TEST_F(ChatInputTest, AWhisperStartedOnAFullBoxKeepsAndSendsTheWholeDraft) {
    // Seat 1 is made West by mask and name, so Tou_Click on seat 1 writes West's prefix.
    table.state.seats[1].SeatMask = kWestMask;
    table.state.seating.Detail[1].username = QStringLiteral("西风");
    // This fills the box with 100 typed characters. The prefix then goes in front, beyond the 100,
    // and further typing is refused.
    const QString typed = QString(90, QChar(u'x')) + QStringLiteral("0123456789");
    Type({}, 0);
    QTest::keyClicks(&chat, typed);
    ASSERT_EQ(chat.text(), typed);
    Tou_Click(table.state, chat, 1);
    EXPECT_EQ(chat.text(), kWest + typed);
    QTest::keyClicks(&chat, QStringLiteral("y"));
    EXPECT_EQ(chat.text(), kWest + typed) << "the box takes no more typing";
    Press(Qt::Key_Return);
    const std::vector<GamePacket>& received = Received(1);
    ASSERT_EQ(received.size(), 1u);
    // The whisper carries all 100 typed characters and none of the prefix.
    EXPECT_EQ(received.back(), LinePacket(kWestMask, typed));
}

TEST_F(ChatInputTest, ASecondEnterWithin800MsDropsTheTextWithANote) {
    Press(Qt::Key_Return); // an empty box sends nothing but starts the limit
    Type(QStringLiteral("太快"), 2);
    // 799 ms after the first Enter is still inside the limit. The second Enter empties the box and
    // adds the note instead of sending anything.
    table.driver.Advance(799);
    Press(Qt::Key_Enter);
    EXPECT_EQ(chat.text(), QString()) << "the typed text is lost";
    EXPECT_EQ(LastHistoryLine(), kTooFast);
    const int lines = table.app.talk.Text1.count();
    // An empty box inside the limit adds no second note.
    Press(Qt::Key_Return);
    EXPECT_EQ(table.app.talk.Text1.count(), lines) << "an empty box adds no note";

    // The 800th ms frees chat again, and the next line is the only packet sent.
    table.driver.Advance(1);
    EXPECT_TRUE(table.state.chat.ChatAllowed);
    Type(QStringLiteral("慢了"), 2);
    Press(Qt::Key_Return);
    const std::vector<GamePacket>& received = Received(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.back(), PublicLine(QStringLiteral("慢了")));
}

// The toolbar's send button: the same line as Enter under the same block, but without a rate
// limit of its own, and it neither waits for Enter's limit nor starts it.
TEST_F(ChatInputTest, TheToolbarSendButtonKeepsTheBlockButHasNoLimit) {
    ImageControl& send = table.form.AnNiu[0];
    const auto click = [&] { QTest::mouseClick(&send, Qt::LeftButton); };
    Type(QStringLiteral("封禁"), 2);
    table.state.chat.ChatBlocked = true;
    click();
    EXPECT_EQ(chat.text(), QStringLiteral("封禁"));

    // Once unblocked, the button sends the text the blocked click left in the box.
    table.state.chat.ChatBlocked = false;
    click();
    EXPECT_EQ(chat.text(), QString());
    // A second click right away also sends, because the button has no limit of its own.
    Type(QStringLiteral("再来"), 2);
    click();
    EXPECT_EQ(chat.text(), QString());
    EXPECT_TRUE(table.state.chat.ChatAllowed) << "the button starts no limit";
    Type(QStringLiteral("回车"), 2);
    Press(Qt::Key_Return);
    EXPECT_FALSE(table.state.chat.ChatAllowed);
    // Enter's limit is running now, yet the whisper sent by the button goes out and no too-fast
    // note is added.
    Whisper(kWest);
    Type(kWest + QStringLiteral("悄悄"), 0);
    click();
    EXPECT_NE(LastHistoryLine(), kTooFast) << "Enter's limit does not hold the button";
    const std::vector<GamePacket>& received = Received(4);
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0], PublicLine(QStringLiteral("封禁")));
    EXPECT_EQ(received[1], PublicLine(QStringLiteral("再来")));
    EXPECT_EQ(received[2], PublicLine(QStringLiteral("回车")));
    EXPECT_EQ(received[3], LinePacket(kWestMask, QStringLiteral("悄悄")));
    EXPECT_TRUE(table.state.chat.WhisperPrefix.isEmpty()) << "a whisper lasts one line";
}

// The keys go where the keyboard sends them, to the control holding the focus: after 发送 the
// box still holds it, so the player types the next line on and sends it with Enter.
TEST_F(ChatInputTest, TheBoxKeepsTheKeysAfterTheSendButton) {
    // Keys aimed at no widget go to the focused one, which is the box focused in the fixture.
    QTest::keyClicks(nullptr, QStringLiteral("first"));
    ASSERT_EQ(chat.text(), QStringLiteral("first"));
    QTest::mouseClick(&table.form.AnNiu[0], Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &chat);
    QTest::keyClicks(nullptr, QStringLiteral("second"));
    EXPECT_EQ(chat.text(), QStringLiteral("second"));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    const std::vector<GamePacket>& received = Received(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], PublicLine(QStringLiteral("first")));
    EXPECT_EQ(received[1], PublicLine(QStringLiteral("second")));
}

// A box holding only a blank and the prefix sends nothing but is still emptied. The whisper
// survives that, since the next prefixed line goes to West. With ChatAllowed false both later
// lines are still sent, so the function leaves the limit to its caller.
TEST_F(ChatInputTest, TheSendButtonsLineRulesEmptyTheBoxAndLeaveTheLimitToTheCaller) {
    Whisper(kWest);
    Type(QStringLiteral(" ") + kWest, 0);
    EXPECT_FALSE(SendChatLine(table.state, chat, kSendButtonRules));
    EXPECT_EQ(chat.text(), QString()) << "emptied even when nothing goes out";
    table.state.chat.ChatAllowed = false;
    Type(kWest + QStringLiteral("走了"), 0);
    EXPECT_TRUE(SendChatLine(table.state, chat, kSendButtonRules));
    Type(QStringLiteral("再见"), 0);
    EXPECT_TRUE(SendChatLine(table.state, chat, kSendButtonRules));
    const std::vector<GamePacket>& received = Received(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], LinePacket(kWestMask, QStringLiteral("走了")));
    EXPECT_EQ(received[1], PublicLine(QStringLiteral("再见")));
}

// A block, or a session that is not ready, makes Enter do nothing: no limit starts, the text stays
// and no packet goes out.
TEST_F(ChatInputTest, TheBoxIgnoresKeysWhenBlockedOrOutsideASession) {
    Type(QStringLiteral("不发"), 2);
    table.state.chat.ChatBlocked = true;
    Press(Qt::Key_Return);
    EXPECT_TRUE(table.state.chat.ChatAllowed) << "a blocked Enter starts no limit";
    EXPECT_EQ(chat.text(), QStringLiteral("不发"));

    table.state.chat.ChatBlocked = false;
    table.state.session.SessionReady = false;
    Press(Qt::Key_Return);
    EXPECT_TRUE(table.state.chat.ChatAllowed);
    EXPECT_EQ(chat.text(), QStringLiteral("不发"));
    EXPECT_TRUE(Received(0).empty());
}

// A key empties the history only when it holds more than 100 lines and a session is ready. At
// exactly 100 lines it stays, and at 101 outside a session it stays.
TEST_F(ChatInputTest, AKeyEmptiesAHistoryOfMoreThan100Lines) {
    KitListBox& history = table.app.talk.Text1;
    for (int i = 0; i < 100; ++i)
        history.addItem(QString::number(i));
    QTest::keyClick(&chat, Qt::Key_A);
    EXPECT_EQ(history.count(), 100) << "100 lines stay";
    history.addItem(QStringLiteral("101"));
    table.state.session.SessionReady = false;
    QTest::keyClick(&chat, Qt::Key_B);
    EXPECT_EQ(history.count(), 101) << "outside a session keys do nothing";
    table.state.session.SessionReady = true;
    QTest::keyClick(&chat, Qt::Key_C);
    EXPECT_EQ(history.count(), 0);
}

TEST_F(ChatInputTest, BackspaceInThePrefixTakesTheWholePrefixAway) {
    struct Case {
        const char* what;
        QString box;
        int caret;
        QString left;    // the box afterwards
        bool whispering; // the whisper still written
    };
    // Carets are placed relative to the prefix length n.
    const int n = static_cast<int>(kWest.size());
    // If the character Backspace would delete lies inside a prefix, the whole prefix goes, the
    // whisper ends and the caret moves to the end. Otherwise one character is deleted and the
    // whisper stays, as with caret 2 deleting b.
    const Case cases[] = {
        {"caret at the prefix's end", kWest + "hi", n, "hi", false},
        {"caret inside the prefix", kWest + "hi", 2, "hi", false},
        {"caret in the typed text: one character", kWest + "hi", n + 1, kWest + "i", true},
        {"a prefix inside the text", "ab" + kWest + "cd", 2 + n, "abcd", false},
        {"caret before a prefix inside the text", "ab" + kWest + "cd", 2, "a" + kWest + "cd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Whisper(kWest);
        Type(c.box, c.caret);
        Press(Qt::Key_Backspace);
        EXPECT_EQ(chat.text(), c.left);
        ChatState& state = table.state.chat;
        EXPECT_EQ(state.WhisperPrefix, c.whispering ? kWest : QString());
        EXPECT_EQ(state.WhisperSeat, c.whispering ? kWestMask : 0);
        // The draft set by Whisper is cleared exactly when the whisper ends.
        EXPECT_EQ(state.ChatDraft.isEmpty(), !c.whispering);
        if (!c.whispering) {
            EXPECT_EQ(chat.cursorPosition(), c.left.size());
        }
    }
}

// Backspace at caret 0 deletes nothing and the whisper stays. The next key is typed at the caret,
// and Enter takes the prefix out of the middle, sending xhi to West.
TEST_F(ChatInputTest, ABackspaceThatDeletesNothingLeavesTheNextKeyAlone) {
    Whisper(kWest);
    Type(kWest + "hi", 0);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(chat.text(), kWest + "hi");
    QTest::keyClick(&chat, Qt::Key_X);
    EXPECT_EQ(chat.text(), "x" + kWest + "hi");
    EXPECT_EQ(table.state.chat.WhisperPrefix, kWest);
    Press(Qt::Key_Return);
    const std::vector<GamePacket>& received = Received(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.back(), LinePacket(kWestMask, QStringLiteral("xhi")));
}

// The "聊天" mark and the toolbar's chat button both toggle the history above the prize bar, in
// front of every window; only the mark puts the stock phrases away.
TEST_F(ChatInputTest, TheChatMarkAndTheToolbarToggleTheHistory) {
    struct Case {
        QWidget* opener;
        bool putsPhrasesAway;
    };
    Talk& talk = table.app.talk;
    PhraseWindow& phrases = table.app.phraseWindow;
    // The mark Lbchat puts the phrase window away when it opens the history; the toolbar's
    // AnNiu[1] leaves that window shown.
    for (const Case c : {Case{&table.form.Lbchat, true}, Case{&table.form.AnNiu[1], false}}) {
        // The phrase window is opened first in each round, so the toggle's effect on it can be
        // seen.
        phrases.imgword2_Click();
        ASSERT_TRUE(phrases.WindowIfCreated()->isVisible());
        QTest::mouseClick(c.opener, Qt::LeftButton);
        EXPECT_TRUE(talk.isVisible());
        EXPECT_TRUE(talk.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(phrases.WindowIfCreated()->isVisible(), !c.putsPhrasesAway);
        const QPoint strip =
            table.form.Pic1.mapToGlobal(QPoint(RoundToPixel(table.form.imgLocation.Left()),
                                               RoundToPixel(table.form.imgLocation.Top())));
        // The history's bottom-right corner sits one pixel up and left of the strip's top-left
        // corner, both in screen coordinates.
        EXPECT_EQ(talk.geometry().bottomRight() + QPoint(1, 1), strip);
        QTest::mouseClick(c.opener, Qt::LeftButton);
        EXPECT_FALSE(talk.isVisible());
        // Hidden again so the next round starts the same way.
        phrases.WindowIfCreated()->hide();
    }
}

TEST_F(ChatInputTest, TheRoomStripPutsTheStripButtonsBack) {
    struct Case {
        ImageControl& button;
        int normal;
        int hover;
    };
    MainForm& form = table.form;
    // Normal and hover resource images of the emoticon and phrase buttons.
    const Case cases[] = {{form.imgword1, 660, 662}, {form.imgword2, 664, 666}};
    // The strip's left end, before the emoticon button.
    const QPoint bare = form.imgLocation.mapTo(&form.Pic1, QPoint(3, 3));
    // The point must hit the bare strip and not a button, or moving there would not count as
    // entering the strip.
    ASSERT_EQ(form.Pic1.childAt(bare), &form.imgLocation);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal);
        // Hovering sets the button's Tag to 1 and its hover picture. Moving onto the bare strip
        // must then set Tag 0 and the normal picture again.
        MoveAt(form.Pic1, CentreOf(form.Pic1, c.button));
        ASSERT_EQ(c.button.Tag(), QStringLiteral("1"));
        ASSERT_EQ(ImageOf(c.button.Picture()), ResourceImage(c.hover));
        MoveAt(form.Pic1, bare);
        EXPECT_EQ(c.button.Tag(), QStringLiteral("0"));
        EXPECT_EQ(ImageOf(c.button.Picture()), ResourceImage(c.normal));
    }
}

} // namespace
} // namespace corvana::test
