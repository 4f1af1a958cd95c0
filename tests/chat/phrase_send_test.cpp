/*
 * Checks the chat packet that goes out when a stock phrase is double-clicked in the phrase window.
 * The fixture writes the phrase file beside the program before the window is used. SendLine drives
 * the window as a player would. ChatServer collects every packet the table sends, and each case is
 * compared byte for byte with a packet built by PhrasePacket. The cases run in one table, so the
 * received count grows by one per case.
 */
#include "chat/chat_server.h"
#include "chat/phrase_send.h"
#include "chat/phrase_table.h"
#include "protocol/message_catalogue.h"

#include <gtest/gtest.h>
#include <vector>

namespace corvana::test {
namespace {

const QString kOwnName = QStringLiteral("东风ab");
const QString kLongPhrase = QString(120, QChar(u'长'));
const QString kWhisperPrefix = QStringLiteral("你对西风说 ：");

// What the server must see: every byte of the message, the text and the name as GBK.
GamePacket PhrasePacket(quint8 list, quint8 line, quint8 whisperSeat, const QString& text) {
    // The packet starts zeroed, so every byte not set below must be zero on the wire.
    GamePacket packet{};
    packet[kTypeByte] = MSG_CHAT;
    packet[kSeatMaskByte] = 2;
    packet[9] = list;
    // This is the 1-based line number, one more than the list row that was double-clicked.
    packet[10] = line;
    packet[11] = whisperSeat;
    packet[13] = list == 2 ? 97 : 0;
    const QByteArray gbkText = ToGbk(text);
    // The GBK text starts at byte 16 and the sender's GBK name at byte 218.
    std::copy(gbkText.begin(), gbkText.end(), packet.begin() + 16);
    const QByteArray gbkName = ToGbk(kOwnName);
    std::copy(gbkName.begin(), gbkName.end(), packet.begin() + 218);
    return packet;
}

class PhraseSendTest : public testing::Test, protected PhraseTable {
protected:
    PhraseSendTest() {
        WritePhraseFile({"[Phrase1]", "num=3", "1=大家好", "3=" + kLongPhrase, "[Phrase2]", "num=2",
                         "1=快点吧", "2=合作愉快"});
    }

    // Opens the window, switches to the list and double-clicks the line.
    void SendLine(int list, int row) {
        ClickSpeechButton();
        // The window opens on list 2, and the Picture2 tab switches it to list 1.
        if (list == 1)
            QTest::mouseClick(&Window()->Picture2, Qt::LeftButton);
        DoubleClickLine(list, row);
    }

    const std::vector<GamePacket>& Received(size_t count) { return server_.Received(count); }

    // Built from the base's table, which already exists because base classes are constructed
    // before members.
    ChatServer server_{table, kOwnName};
};

TEST_F(PhraseSendTest, ADoubleClickedLineGoesOutAsItsListAndLineNumber) {
    struct Case {
        const char* what;
        int list;
        int row;
        QString prefix;   // the whisper prefix
        QString chatText; // the chat box's text
        GamePacket sent;
    };
    const Case cases[] = {
        {"list 2, public",
         2,
         1,
         {},
         QStringLiteral("打了一半"),
         PhrasePacket(2, 2, 0, kOwnName + QStringLiteral("说道: 合作愉快"))},
        {"list 1, public",
         1,
         0,
         {},
         {},
         PhrasePacket(1, 1, 0, kOwnName + QStringLiteral("说道: 大家好"))},
        {"whisper: the phrase alone to the seat", 2, 0, kWhisperPrefix,
         kWhisperPrefix + QStringLiteral("打了一半"),
         PhrasePacket(2, 1, 8, QStringLiteral("快点吧"))},
        {"whisper prefix gone from the box: public", 1, 0, kWhisperPrefix, QStringLiteral("别的"),
         PhrasePacket(1, 1, 0, kOwnName + QStringLiteral("说道: 大家好"))},
        {"a long line is cut at 100 characters",
         1,
         2,
         {},
         {},
         PhrasePacket(1, 3, 0, (kOwnName + QStringLiteral("说道: ") + kLongPhrase).left(100))},
    };
    size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The seat is always 8, so any packet with seat 0 shows that the send fell back to public.
        table.state.chat.WhisperPrefix = c.prefix;
        table.state.chat.WhisperSeat = 8;
        table.form.Chat.setText(c.chatText);
        SendLine(c.list, c.row);
        EXPECT_FALSE(Window()->isVisible());
        // After every send, the draft in the chat box and the whisper prefix are both cleared.
        EXPECT_EQ(table.form.Chat.text(), QString()) << "the chat box is emptied";
        EXPECT_EQ(table.state.chat.WhisperPrefix, QString());
        EXPECT_EQ(table.form.focusWidget() == &table.form.Chat, c.list == 1)
            << "a line of list 1 hands the focus to the chat box";
        // Focus is moved off the chat box so that the next case's focus check starts clean.
        table.form.setFocus();
        const std::vector<GamePacket>& received = Received(++count);
        ASSERT_EQ(received.size(), count);
        EXPECT_EQ(received.back(), c.sent);
    }
}

// A double-click on no row (-1) does nothing and leaves the window open. Without a ready session,
// a real line does nothing either: the draft stays and no packet is sent.
TEST_F(PhraseSendTest, NothingGoesOutWithoutASessionOrWithoutALine) {
    ClickSpeechButton();
    table.form.Chat.setText(QStringLiteral("草稿"));
    emit Window()->LineDoubleClicked(2, -1);
    EXPECT_TRUE(Window()->isVisible()) << "no line, nothing done";

    table.state.session.SessionReady = false;
    DoubleClickLine(2, 0);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(table.form.Chat.text(), QStringLiteral("草稿"));
    EXPECT_TRUE(Received(0).empty());
}

TEST_F(PhraseSendTest, AnEmptyListSendsNothing) {
    // No such file is ever written, so this book has two empty lists.
    PhraseBook empty(table.dataDir.filePath(QStringLiteral("none.ini")));
    // SendPhrase reports false when the list has no line to send.
    EXPECT_FALSE(SendPhrase(table.state, table.form.Chat, empty, PhraseList::List1, 0));
    EXPECT_FALSE(SendPhrase(table.state, table.form.Chat, empty, PhraseList::List2, 0));
    EXPECT_TRUE(Received(0).empty());
}

} // namespace
} // namespace corvana::test
