// Sending an emoticon from the picker: the coin and time gates, the packet at a game server on
// loopback, and the preview on the own seat until the pump clears it.
#include "chat/emoticon_picker.h"
#include "chat/forms/emoticon_pictures.h"
#include "chat/forms/frm_biaoqing.h"
#include "chat/seat_emoticon.h"
#include "chat_lines.h"
#include "platform/handler_fault.h"
#include "protocol/packet_rings.h"
#include "support/table_fixture.h"
#include "support/table_server/table_server.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// This mask also appears at byte 6 of the expected emoticon packet.
constexpr quint8 kOwnMask = 2;

class EmoticonSendTest : public testing::TestWithParam<QSize> {
protected:
    // The 5000 coins are above the 1000-coin floor, so only the coin test can cause a refusal. The
    // name bob is what the expected packet carries from byte 218.
    EmoticonSendTest() {
        table.state.seats[0].SeatMask = kOwnMask;
        table.state.seats[0].UserName = QStringLiteral("bob");
        table.state.seating.Detail[0].Coins = 5000;
        // A clock at 0 would read as "no click yet".
        table.clock.Advance(100000);
    }

    // The picker, opened by the emoticon button unless it is open.
    frmBiaoqing& Open() {
        // A click on the button toggles the picker, so clicking an already open picker would close
        // it.
        if (!picker.PickerIfCreated() || !picker.PickerIfCreated()->isVisible())
            QTest::mouseClick(&table.form.imgword1, Qt::LeftButton);
        return picker.Picker();
    }

    // Opens the picker and clicks cell index of page.
    void ClickEmoticon(int page, int index) {
        frmBiaoqing& window = Open();
        // One Next click for each page after the first.
        for (int p = 1; p < page; ++p)
            QTest::mouseClick(&window.Cmd_Dnp, Qt::LeftButton);
        ucAniGIF& cell = *window.ucAni_DBQ[static_cast<size_t>(index)];
        QTest::mouseClick(&cell, Qt::LeftButton, {}, cell.rect().center());
    }

    // Counts whole packets waiting in the send ring.
    int Queued() const { return HeldBytes(table.state.net.sendRing) / kPacketSize; }

    TableFixture table{GetParam()};
    // The system lines the history got since the test began.
    QStringList HistoryLines() const { return test::HistoryLines(table); }
    QString NewestTickerLine() const { return test::NewestTickerLine(table); }

    // Declared after table, so the reference binds to an already built fixture.
    EmoticonPicker& picker = table.app.emoticons;
};

// Each pass zeroes the click time and clears the history, so the 7 s gap from a send cannot block
// the next pass. 999 coins are refused and 1000 are sent.
TEST_P(EmoticonSendTest, BelowAThousandCoinsNothingIsSent) {
    struct Case {
        quint64 coins;
        bool sent;
    };
    for (const Case c : {Case{999, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.coins);
        table.state.seating.Detail[0].Coins = c.coins;
        table.state.chat.DBQ_click_time = 0;
        table.app.talk.Text1.clear();
        const int before = Queued();
        ClickEmoticon(1, 0);
        EXPECT_EQ(Queued() - before, c.sent ? 1 : 0);
        const QString refusal = QStringLiteral("您的金币低于1000，不能发送表情!");
        EXPECT_EQ(HistoryLines(), c.sent ? QStringList() : QStringList{refusal});
        if (!c.sent) {
            EXPECT_EQ(NewestTickerLine(), refusal);
        }
        EXPECT_EQ(picker.Picker().isVisible(), !c.sent) << "a refusal leaves the picker open";
        EXPECT_EQ(table.state.chat.DBQ_click_time, c.sent ? table.clock.NowMs() : 0)
            << "a refusal for coins starts no gap";
    }
}

// The gap is 7000 ms. A click 6999 ms after a send is dropped, and one at 7000 ms goes out.
TEST_P(EmoticonSendTest, OneEmoticonEverySevenSeconds) {
    ClickEmoticon(1, 0);
    ASSERT_EQ(Queued(), 1);
    table.clock.Advance(6999);
    ClickEmoticon(1, 1);
    EXPECT_EQ(Queued(), 1) << "6.999 s after the last one";
    EXPECT_TRUE(picker.Picker().isVisible()) << "ignored without closing";
    EXPECT_TRUE(HistoryLines().isEmpty()) << "and without a message";
    table.clock.Advance(1);
    ClickEmoticon(1, 1);
    EXPECT_EQ(Queued(), 2) << "7 s after the last one";
}

// Page 3, cell 2 is number 19, which has no picture. Its click sends nothing but stamps the click
// time, so 3 s later even emoticon 17 is held back.
TEST_P(EmoticonSendTest, AnEmptyCellSendsNothingButStartsTheGap) {
    ClickEmoticon(3, 2);
    EXPECT_EQ(Queued(), 0);
    EXPECT_TRUE(picker.Picker().isVisible());
    EXPECT_EQ(table.state.chat.DBQ_click_time, table.clock.NowMs());
    table.clock.Advance(3000);
    QTest::mouseClick(picker.Picker().ucAni_DBQ[0], Qt::LeftButton);
    EXPECT_EQ(Queued(), 0) << "within 7 s of the empty cell";
}

// Each path starts from a fresh click time, so each one separately proves it zeroes the time.
TEST_P(EmoticonSendTest, LeavingTheTableForgetsTheLastClick) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "leave");
        table.state.chat.DBQ_click_time = table.clock.NowMs();
        if (reset)
            table.app.leave.ResetSession();
        else
            EXPECT_TRUE(table.app.leave.SendLeave());
        EXPECT_EQ(table.state.chat.DBQ_click_time, 0);
    }
}

// Page 3, cell 1 is emoticon 18. Spot 0 is the own seat, placed at 510, 441, 65 × 65 on the large
// layout and scaled on the small one.
TEST_P(EmoticonSendTest, ThePreviewShowsOnTheOwnSeatUntilThePumpClearsIt) {
    ClickEmoticon(3, 1);
    ucAniGIF& spot = *table.form.ucAni_BBQS[0];
    ASSERT_TRUE(spot.isVisible());
    EXPECT_FALSE(picker.Picker().isVisible()) << "the send closes the picker";
    ucAniGIF reference(nullptr);
    reference.LoadAnimatedGIF_Array(EmoticonPicture(18));
    EXPECT_EQ(spot.ShownImage(), reference.ShownImage()) << "emoticon 18";
    EXPECT_EQ(spot.geometry(), QRect(qRound(510 * table.ScaleX()), qRound(441 * table.ScaleY()),
                                     qRound(65 * table.ScaleX()), qRound(65 * table.ScaleY())));
    EXPECT_TRUE(table.state.chat.EmoticonShowing);

    // The pump is run on its own tick. The preview clears on the 60th tick and not before.
    table.form.TimerBong.setInterval(Pump::kTickMs);
    table.form.TimerBong.setEnabled(true);
    table.driver.Advance(59 * Pump::kTickMs);
    EXPECT_TRUE(spot.isVisible()) << "59 ticks";
    table.driver.Advance(Pump::kTickMs);
    EXPECT_FALSE(spot.isVisible()) << "60 ticks";
    EXPECT_EQ(spot.FrameCount(), 0);
    EXPECT_FALSE(table.state.chat.EmoticonShowing);
}

// Numbers outside 1–18 return false and show nothing. A seat index outside 0–3 throws
// HandlerFault.
TEST_P(EmoticonSendTest, ASeatSpotShowsOnlyTheEighteenEmoticons) {
    for (const int number : {0, 19, 255}) {
        EXPECT_FALSE(ShowSeatEmoticon(table.form, table.state, 2, number)) << number;
        EXPECT_FALSE(table.form.ucAni_BBQS[2]->isVisible()) << number;
    }
    EXPECT_FALSE(table.state.chat.EmoticonShowing);
    EXPECT_TRUE(ShowSeatEmoticon(table.form, table.state, 2, 1));
    EXPECT_TRUE(table.form.ucAni_BBQS[2]->isVisible());
    EXPECT_GT(table.form.ucAni_BBQS[2]->FrameCount(), 0);
    EXPECT_THROW(ShowSeatEmoticon(table.form, table.state, 4, 1), HandlerFault);
}

// The emoticon message as the server receives it, byte for byte.
GamePacket ExpectedEmoticon(quint8 number, quint8 whisper) {
    // All bytes not set below stay zero. Byte 9 holds kind 3, byte 10 the whisper target's mask or
    // 0, and byte 12 the emoticon number. The name starts at byte 218.
    GamePacket packet{};
    packet[3] = 19;
    packet[6] = kOwnMask;
    packet[9] = 3;
    packet[10] = whisper;
    packet[12] = number;
    packet[218] = 'b';
    packet[219] = 'o';
    packet[220] = 'b';
    return packet;
}

// The server expects the two packets in order. Page 1, cell 4 is number 5, sent publicly. Page 3,
// cell 1 is number 18, whispered to mask 8.
TEST_P(EmoticonSendTest, TheServerReceivesThePublicAndTheWhisperedEmoticon) {
    TableServer server(
        {ExpectPacket(ExpectedEmoticon(5, 0)), ExpectPacket(ExpectedEmoticon(18, 8))});
    ASSERT_TRUE(server.Listen());
    table.ConnectPumped(server.Port());
    ASSERT_TRUE(table.PumpUntil(
        [&] { return table.connection.Socket().state() == QAbstractSocket::ConnectedState; }));

    ClickEmoticon(1, 4);
    // Advancing by exactly the gap lets the second click through.
    table.clock.Advance(EmoticonPicker::kClickGapMs);
    ChatState& chat = table.state.chat;
    chat.WhisperPrefix = QStringLiteral("你对北风说 ：");
    chat.WhisperSeat = 8;
    ClickEmoticon(3, 1);
    EXPECT_TRUE(chat.WhisperPrefix.isEmpty()) << "the whisper ends with the emoticon";

    ASSERT_TRUE(table.PumpUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, EmoticonSendTest,
                         testing::Values(kLargeTableScreen, kSmallTableScreen));

} // namespace
} // namespace corvana::test
