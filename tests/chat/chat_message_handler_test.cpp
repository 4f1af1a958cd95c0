// Chat messages as the server sends them, received by the client as the program assembles it:
// the line the history and the ticker show, the sender's bubble and voice for a stock phrase,
// the emoticon on the sender's seat and the history button's blink.
#include "chat/speak_boxes.h"
#include "chat_lines.h"
#include "phrase_table.h"
#include "platform/wave_file.h"
#include "seated_table.h"
#include "support/table_server/server_packets.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <optional>

namespace corvana::test {
namespace {

// Seat masks of the four players of CardRecords: the own seat is mask 2 (南风, user name acct2,
// sex 0); mask 1 (东风, sex 1) sits on the right (3), mask 4 (西风, sex 0) on the left (1),
// mask 8 (北风, sex 3) on the top (2).
constexpr quint8 kEast = 1;
constexpr quint8 kOwn = kOwnMask;
constexpr quint8 kWest = 4;
constexpr quint8 kNorth = 8;

// Builds a chat packet carrying only the sending seat and the text. The text defaults to empty
// because an emoticon sends none. The other builders chain further fields onto this one.
ServerPacket Chat(quint8 seat, const QString& text = {}) {
    ServerPacket packet(MSG_CHAT);
    packet.Set("seat", seat).Set("text", text);
    return packet;
}

// The "whisper" field holds the target's seat mask. Whisper(kNorth, kOwn, "快点") is expected to
// read "北风对你说道： 快点".
ServerPacket Whisper(quint8 seat, quint8 target, const QString& text) {
    return Chat(seat, text).Set("whisper", target);
}

// "kind" selects phrase list 1 or 2, and "line" selects a line within it. The history shows the
// packet text, while the bubble shows the receiver's own phrase-file line for that list and line.
ServerPacket Phrase(quint8 seat, int list, int line, const QString& text) {
    return Chat(seat, text).Set("kind", list).Set("line", line);
}

// Kind 3 marks an emoticon, and "emoticon" carries its number. The cases below expect numbers 1
// and 18 to show and 0 and 19 not to.
ServerPacket Emoticon(quint8 seat, int number) {
    return Chat(seat).Set("kind", 3).Set("emoticon", number);
}

// The phrase file of the receiver: list 1 has eleven lines, list 2 two.
QStringList PhraseFile() {
    // The num= entry gives each list's line count. A line number above it gets no bubble and no
    // voice.
    QStringList file{"[Phrase1]", "num=11"};
    for (int line = 1; line <= 11; ++line)
        file.append(QStringLiteral("%1=第%1句").arg(line));
    file.append({"[Phrase2]", "num=2", "1=加油", "2=好牌"});
    return file;
}

// Builds one seated table per test. The phrase file is written first, so the receiver's lines
// exist before any packet arrives. The players of CardRecords are then seated as the seat-mask
// comment above lays out.
class ChatTable {
public:
    // The screen size picks the large or small table layout. It is handed to PhraseTable, which
    // owns the fixture.
    explicit ChatTable(QSize screen = kLargeTableScreen) : phrases(screen) {
        phrases.WritePhraseFile(PhraseFile());
        SeatPlayers(table, CardRecords());
    }

    QStringList History() const { return HistoryLines(table); }

    PhraseTable phrases;
    // This reference is initialised from phrases, so phrases must stay declared above it.
    TableFixture& table = phrases.table;
};

// One received line: what the history and the ticker show and whether the button blinks.
struct LineCase {
    // Used as the gtest case name, so it may hold only letters, digits and underscores.
    const char* label;
    GamePacket packet;
    QString line;
    // True when the line comes from a seat other than the receiver's own. This starts the history
    // button's blink.
    bool blinks;
};

class ReceivedLine : public testing::TestWithParam<LineCase> {};

// ChatBlinkTicks is preset to 5 so that starting a blink shows up as a reset to 0. Without a blink
// the counter must stay at 5. A started blink also sets eight blink steps.
TEST_P(ReceivedLine, ShowsItsLineAndBlinksForAnotherSeat) {
    const LineCase& c = GetParam();
    ChatTable chat;
    chat.table.state.pump.ChatBlinkTicks = 5;
    chat.table.Receive(c.packet);
    // Exactly one entry is expected, so a line shown twice or wrapped fails here.
    EXPECT_EQ(chat.History(), QStringList{c.line});
    EXPECT_EQ(NewestTickerLine(chat.table), c.line);
    EXPECT_EQ(chat.table.state.chat.ChatBlink, c.blinks);
    EXPECT_EQ(chat.table.state.chat.ChatBlinkSteps, c.blinks ? 8 : 0);
    EXPECT_EQ(chat.table.state.pump.ChatBlinkTicks, c.blinks ? 0 : 5);
}

// Across these cases the own seat's name becomes 你 wherever it appears in the text, for example
// "我是南风" becomes "我是你". "shit" is dropped from seated senders' lines but kept in a seatless line
// without a name. Only the low four bits of the seat byte pick the sender. A phrase whose line
// lies beyond its list still shows its typed text.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReceivedLine,
    testing::Values(
        // without a sending seat: neither filtered nor renamed
        LineCase{"seatless", Chat(0, QStringLiteral("系统：南风shit")),
                 QStringLiteral("系统：南风shit"), false},
        // the sender's name at byte 217 names the seat when a seated player has it
        LineCase{"seatlessNamingTheOwnSeat",
                 Chat(0, QStringLiteral("南风说道： 好")).Set("name", QStringLiteral("acct2")),
                 QStringLiteral("你说道： 好"), false},
        LineCase{
            "seatlessNamingAnotherSeat",
            Chat(0, QStringLiteral("西风说道： 好牌shit")).Set("name", QStringLiteral("acct4")),
            QStringLiteral("西风说道： 好牌"), true},
        LineCase{"ownTyped", Chat(kOwn, QStringLiteral("南风说道： 我是南风")),
                 QStringLiteral("你说道： 我是你"), false},
        LineCase{"otherTyped", Chat(kWest, QStringLiteral("西风说道： 好牌shit")),
                 QStringLiteral("西风说道： 好牌"), true},
        LineCase{
            "otherTypedNamingTheOwnSeat",
            Chat(kWest, QStringLiteral("西风说道： 南风好")).Set("name", QStringLiteral("acct2")),
            QStringLiteral("西风说道： 你好"), false},
        LineCase{
            "aNameOfNoSeatLeavesTheSeat",
            Chat(kWest, QStringLiteral("西风说道： 南风好")).Set("name", QStringLiteral("acct")),
            QStringLiteral("西风说道： 南风好"), true},
        LineCase{"onlyTheLowFourBitsNameTheSeat",
                 Chat(0x30 | kNorth, QStringLiteral("北风说道： 嗨")),
                 QStringLiteral("北风说道： 嗨"), true},
        LineCase{"whisperToTheReceiver", Whisper(kNorth, kOwn, QStringLiteral("快点")),
                 QStringLiteral("北风对你说道： 快点"), true},
        LineCase{"whisperOfTheReceiver", Whisper(kOwn, kEast, QStringLiteral("快点")),
                 QStringLiteral("你对东风说道： 快点"), false},
        LineCase{"whisperBetweenOthers", Whisper(kEast, kWest, QStringLiteral("快点")),
                 QStringLiteral("东风对西风说道： 快点"), true},
        LineCase{"phrase", Phrase(kWest, 1, 3, QStringLiteral("西风说道: 合作愉快")),
                 QStringLiteral("西风说道: 合作愉快"), true},
        LineCase{"ownPhrase", Phrase(kOwn, 2, 1, QStringLiteral("南风说道: 加油")),
                 QStringLiteral("你说道: 加油"), false},
        LineCase{"phraseBeyondTheList", Phrase(kEast, 2, 3, QStringLiteral("东风说道: 再见")),
                 QStringLiteral("东风说道: 再见"), true}),
    [](const auto& info) { return std::string(info.param.label); });

// With the own seat's user name cleared, the line arrives unchanged and receives no own-seat
// renaming.
TEST(ChatLine, AnEmptyOwnNameIsNotReplaced) {
    ChatTable chat;
    chat.table.state.seating.Detail[0].username.clear();
    chat.table.Receive(Chat(kOwn, QStringLiteral("说道： 好")));
    EXPECT_EQ(chat.History(), QStringList{QStringLiteral("说道： 好")});
}

// The 40-column text fits within 44 columns, so the seat line stays whole on both layouts. On the
// small layout the seatless copy exceeds 31 columns and splits in two. That gives 2 history
// entries on the large layout and 3 on the small.
TEST(ChatLine, SeatLinesWrapAt44ColumnsOnBothLayoutsALineWithoutSeatAt31OnTheSmall) {
    const QString text(40, u'x');
    for (const QSize screen : {kLargeTableScreen, kSmallTableScreen}) {
        const bool small = screen == kSmallTableScreen;
        ChatTable chat(screen);
        chat.table.Receive(Chat(kWest, text));
        chat.table.Receive(Chat(0, text));
        const QStringList history = chat.History();
        ASSERT_EQ(history.size(), small ? 3 : 2) << (small ? "small" : "large");
        EXPECT_EQ(history[0], text);
    }
}

// A stock phrase: the bubble on the sender's seat with the receiver's own line, and the voice of
// the sender's voice set and sex.
struct PhraseCase {
    // Phrase cases are keyed by the display seat, which is 0 for the own seat, 1 left, 2 top and 3
    // right.
    const char* label;
    quint8 seat;
    int list;
    int line;
    // When true, the table window is minimised before the phrase arrives. The cases expect neither
    // a bubble nor a voice then.
    bool minimised;
    bool voiceOn;
    int displaySeat;
    QString bubble; // empty: no bubble
    QString voice;  // empty: no voice
};

class ReceivedPhrase : public testing::TestWithParam<PhraseCase> {};

// A voice file is written only for cases that expect a voice. The test then checks that the
// buffer's source is exactly that file and that it is playing.
TEST_P(ReceivedPhrase, ShowsTheBubbleAndPlaysTheVoice) {
    const PhraseCase& c = GetParam();
    ChatTable chat;
    ClientState& state = chat.table.state;
    QDir voices(chat.table.dataDir.filePath(QStringLiteral("pk")));
    // The directory is created even when no file goes into it, so the sound setup has a folder to
    // point at.
    ASSERT_TRUE(voices.mkpath(QStringLiteral(".")));
    if (!c.voice.isEmpty()) {
        QFile file(voices.filePath(c.voice));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The voice is mono, 22050 Hz and 16-bit. Its 4410 zero bytes are 2205 samples, or 0.1 s
        // of silence.
        file.write(SerializeWave({1, 22050, 16, QByteArray(4410, '\0')}));
    }
    state.sounds.PkSoundDir = voices.path() + '/';
    state.sounds.VoiceOn = c.voiceOn;
    state.table.VoiceType = {3, 1, 4, 2};
    // Must run after the directory and VoiceOn are set.
    chat.table.sound.InitSound();
    chat.table.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chat.table.form));
    // Focus starts on the table surface, so the later focus check proves that showing a bubble
    // moves focus to the Chat input.
    chat.table.form.Pic1.setFocus();
    if (c.minimised)
        chat.table.form.showMinimized();

    // The text is deliberately unlike any phrase-file line, so the bubble's caption can only come
    // from the receiver's file.
    const QString text = QStringLiteral("某人说道: 一句");
    chat.table.Receive(Phrase(c.seat, c.list, c.line, text));

    // Returns null when no bubble was opened for that display seat.
    const frmSpeakBox* bubble = chat.table.app.speakBoxes.Find(c.displaySeat);
    if (c.bubble.isEmpty()) {
        EXPECT_EQ(bubble, nullptr);
    } else {
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_EQ(bubble->labPhrase.Caption(), c.bubble);
        EXPECT_EQ(QApplication::focusWidget(), &chat.table.form.Chat);
    }
    const SoundBuffer* voice = chat.table.sound.seatBuffer(c.displaySeat);
    if (c.voice.isEmpty()) {
        EXPECT_EQ(voice, nullptr);
    } else {
        ASSERT_NE(voice, nullptr) << "no voice " << c.voice.toStdString();
        EXPECT_EQ(voice->source(), voices.filePath(c.voice));
        EXPECT_TRUE(voice->playing());
    }
    EXPECT_EQ(chat.History(), QStringList{text});
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, ReceivedPhrase,
    testing::Values(
        // voice set 2, sex 1, list 1: lines 3, 10 and 11 name their files differently
        PhraseCase{"line3", kEast, 1, 3, false, true, 3, QStringLiteral("第3句"),
                   QStringLiteral("v2010103.wav")},
        PhraseCase{"line10", kEast, 1, 10, false, true, 3, QStringLiteral("第10句"),
                   QStringLiteral("v2010110.wav")},
        PhraseCase{"line11", kEast, 1, 11, false, true, 3, QStringLiteral("第11句"),
                   QStringLiteral("v20101011.wav")},
        PhraseCase{"list2", kNorth, 2, 2, false, true, 2, QStringLiteral("好牌"),
                   QStringLiteral("v4030202.wav")},
        PhraseCase{"ownPhrase", kOwn, 1, 1, false, true, 0, QStringLiteral("第1句"),
                   QStringLiteral("v3000101.wav")},
        PhraseCase{"voiceOff", kWest, 2, 1, false, false, 1, QStringLiteral("加油"), {}},
        PhraseCase{"minimised", kWest, 1, 2, true, true, 1, {}, {}},
        PhraseCase{"lineZero", kWest, 1, 0, false, true, 1, {}, {}},
        PhraseCase{"lineBeyondTheList", kWest, 2, 3, false, true, 1, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// An emoticon: the picture on the sender's seat, the cost line for the own one, and a blink
// prolonged but never started.
struct EmoticonCase {
    const char* label;
    quint8 seat;
    int number;
    // Compared with each seat index. A nullopt never equals any index.
    std::optional<int> shownOn; // display seat; none: no picture anywhere
    bool costLine;
    // The expected blink steps after the emoticon. The blink itself never starts in these cases.
    qint16 blinkSteps;
};

class ReceivedEmoticon : public testing::TestWithParam<EmoticonCase> {};

// Only the shownOn spot may be visible among the four seats. The own seat receives the cost line
// even when its number shows no picture, as in ownZero and own19.
TEST_P(ReceivedEmoticon, ShowsOnTheSendersSeat) {
    const EmoticonCase& c = GetParam();
    ChatTable chat;
    chat.table.Receive(Emoticon(c.seat, c.number));
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(chat.table.form.ucAni_BBQS[static_cast<size_t>(seat)]->isVisible(),
                  c.shownOn == seat)
            << "seat " << seat;
    EXPECT_EQ(chat.table.state.chat.EmoticonShowing, c.shownOn.has_value());
    EXPECT_EQ(chat.History(), c.costLine
                                  ? QStringList{QStringLiteral("您使用动态表情，消耗50金币!")}
                                  : QStringList{});
    EXPECT_FALSE(chat.table.state.chat.ChatBlink);
    EXPECT_EQ(chat.table.state.chat.ChatBlinkSteps, c.blinkSteps);
}

// Another seat's shown emoticon sets eight blink steps without turning the blink on. Numbers 0 and
// 19 leave the steps at zero.
INSTANTIATE_TEST_SUITE_P(
    Emoticons, ReceivedEmoticon,
    testing::Values(EmoticonCase{"own", kOwn, 5, 0, true, 0},
                    EmoticonCase{"ownZero", kOwn, 0, std::nullopt, true, 0},
                    EmoticonCase{"own19", kOwn, 19, std::nullopt, true, 0},
                    EmoticonCase{"other", kNorth, 18, 2, false, 8},
                    EmoticonCase{"otherFirst", kEast, 1, 3, false, 8},
                    EmoticonCase{"otherZero", kNorth, 0, std::nullopt, false, 0},
                    EmoticonCase{"other19", kWest, 19, std::nullopt, false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The typed line from West starts the blink. Lowering the steps to 3 stands for a blink part-way
// through, which the emoticon then resets to 8 while the blink stays on.
TEST(ChatEmoticon, AnotherSeatsEmoticonProlongsARunningBlink) {
    ChatTable chat;
    chat.table.Receive(Chat(kWest, QStringLiteral("西风说道： 嗨")));
    chat.table.state.chat.ChatBlinkSteps = 3;
    chat.table.Receive(Emoticon(kWest, 7));
    EXPECT_TRUE(chat.table.state.chat.ChatBlink);
    EXPECT_EQ(chat.table.state.chat.ChatBlinkSteps, 8);
}

} // namespace
} // namespace corvana::test
