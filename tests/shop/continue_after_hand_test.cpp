// 继续 pressed at any moment of what follows a hand, on the assembled client: the pump runs on the
// window's timer and the manual clock, the settlement and the server's award notice come through
// the dispatcher, the press is a click on the button, and the ready message goes to a server on
// loopback. Wherever the press falls (before the notice, during the jade award, at each step of
// the own prize's roll, after it), the hand's sheet shows within the ready sequence's steps
// after the press (one, or two when an own prize not yet rolled shows settled first), and stays
// open over the next deal.
#include "protocol/message_catalogue.h"
#include "protocol/server_notice_message.h"
#include "records/forms/score_form.h"
#include "support/table_fixture.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/settlement_records.h"
#include "support/table_server/table_server.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr quint8 kOwnMask = 1;
constexpr qint64 kNever = -1;
// Long enough for every step of the sequence, the ready message included, after any press.
constexpr qint64 kSequenceMs = 12000;

// The server's notice of the hand's awards: its text (hand; own prize; ; jade) and when it comes,
// in ms after the settlement.
struct Awards {
    const char* text;
    qint64 at;
};

// One hand's end at a seated table: the server on loopback hears what the client sends.
class AfterHandTable {
public:
    explicit AfterHandTable(Awards awards) {
        ready_ = server.Listen();
        state.seats[0].SeatMask = kOwnMask;
        state.seats[0].UserName = QStringLiteral("alice");
        state.session.SessionReady = true;
        fixture.ConnectPumped(server.Port());
        ready_ = ready_ && WaitUntil([&] { return fixture.connection.IsConnected(); });
        Settle(awards);
    }

    // The hand's four settlement messages; the awards' notice follows when due.
    void Settle(Awards awards) {
        awards_ = awards;
        noticed_ = false;
        for (const GamePacket& record : SettlementRecords(ScoreHand(HandResult{})))
            fixture.Receive(record);
        settledAt_ = fixture.clock.NowMs();
        firstShown_ = kNever;
        lastHidden_ = kNever;
        Observe();
    }

    bool Ready() const { return ready_; }
    qint64 Since() const { return fixture.clock.NowMs() - settledAt_; }

    // Pump ticks until ms after the settlement; the notice comes between two ticks when due.
    void RunTo(qint64 ms) {
        while (Since() < ms) {
            if (!noticed_ && Since() >= awards_.at) {
                noticed_ = true;
                fixture.Receive(ServerPacket(MSG_SERVER_NOTICE)
                                    .Set("mode", kNoticeOwnPrize)
                                    .Set("awardText", QString::fromLatin1(awards_.text)));
                Observe();
            }
            fixture.driver.Advance(Pump::kTickMs);
            QCoreApplication::processEvents();
            Observe();
        }
    }

    // The press comes between two ticks.
    void PressAt(qint64 ms) {
        RunTo(ms);
        pressedAt_ = Since();
        QTest::mouseClick(&fixture.form.AnNiu[kStartButton], Qt::LeftButton);
        Observe();
    }

    // The server deals the next hand.
    void DealNext() {
        for (const GamePacket& packet : HandGame(kOwnMask, 5).Start())
            fixture.Receive(packet);
        Observe();
    }

    // The player closes the sheet by its close mark.
    void CloseSheet() {
        QTest::mouseClick(&fixture.app.records.Score().Image1[1], Qt::LeftButton);
        Observe();
    }

    bool SheetShown() const {
        const QWidget* sheet = fixture.app.records.ScoreIfCreated();
        return sheet && sheet->isVisible();
    }
    // When the sheet was first seen on screen, in ms after the settlement.
    qint64 FirstShown() const { return firstShown_; }
    // When it was last seen going, kNever while it stayed.
    qint64 LastHidden() const { return lastHidden_; }

    int ReadyMessages() const {
        int count = 0;
        for (const GamePacket& packet : server.Received())
            count += MessageType(packet) == MSG_SEAT_STATUS ? 1 : 0;
        return count;
    }
    // What the client wrote reaches the server.
    bool ReadyReachesServer() const {
        return WaitUntil([&] { return ReadyMessages() > 0; });
    }

private:
    void Observe() {
        const bool shown = SheetShown();
        if (shown && firstShown_ == kNever)
            firstShown_ = Since();
        if (!shown && wasShown_)
            lastHidden_ = Since();
        wasShown_ = shown;
    }

    TableServer server;
    TableFixture fixture{kLargeTableScreen};
    ClientState& state = fixture.state;
    Awards awards_{};
    bool ready_ = false;
    bool noticed_ = false;
    qint64 settledAt_ = 0;
    qint64 pressedAt_ = kNever;
    bool wasShown_ = false;
    qint64 firstShown_ = kNever;
    qint64 lastHidden_ = kNever;
};

// With the notice 300 ms after the settlement: 12 jade and an own prize of 2345 show the award
// until 5300, whose end starts the roll; its steps come at 5350, 6400, 8450 and 8500 and it ends
// at 13550. An own prize of 1500 without jade rolls from the sheet's step at 2050: steps at 2100,
// 3150, 5200 and 5250, the end at 10300. A notice later than the sheet's step finds the sheet
// shown: the award follows from 2100 and the roll from 7100.
constexpr Awards kJadeAndPrize{"1;2345;0;12", 300};
constexpr Awards kPrizeOnly{"1;1500;0;0", 300};
constexpr Awards kAfterTheSheet{"1;2345;0;12", 2100};

struct Press {
    const char* moment;
    Awards awards;
    qint64 at;      // ms after the settlement, between two ticks
    int readySteps; // of the ready sequence before the sheet: 2 when an own prize waits
};

const Press kPresses[] = {
    {"before the notice", kJadeAndPrize, 100, 2},
    {"during the jade award", kJadeAndPrize, 1000, 2},
    {"the award's last tick", kJadeAndPrize, 5250, 2},
    {"the roll started, before its first step", kJadeAndPrize, 5300, 1},
    {"the roll's first step", kJadeAndPrize, 5350, 1},
    {"spinning slowly", kJadeAndPrize, 6000, 1},
    {"spinning fast", kJadeAndPrize, 6400, 1},
    {"about to stop", kJadeAndPrize, 8450, 1},
    {"stopped on the amount", kJadeAndPrize, 8500, 1},
    {"the amount shown", kJadeAndPrize, 11000, 1},
    {"the roll's last step", kJadeAndPrize, 13500, 1},
    {"just after the roll", kJadeAndPrize, 13550, 1},
    {"the clock's last seconds", kJadeAndPrize, 15000, 1},
    {"before the notice, no jade", kPrizeOnly, 100, 2},
    {"before the roll, no jade", kPrizeOnly, 1000, 1},
    {"the roll started, before its first step, no jade", kPrizeOnly, 2050, 1},
    {"the roll's first step, no jade", kPrizeOnly, 2100, 1},
    {"spinning fast, no jade", kPrizeOnly, 3150, 1},
    {"about to stop, no jade", kPrizeOnly, 5200, 1},
    {"stopped on the amount, no jade", kPrizeOnly, 5250, 1},
    {"the roll's last step, no jade", kPrizeOnly, 10250, 1},
    {"just after the roll, no jade", kPrizeOnly, 10300, 1},
    {"a late notice's award", kAfterTheSheet, 3000, 1},
    {"a late notice's roll", kAfterTheSheet, 9000, 1},
};

// After the next deal the player closes the sheet, and nothing of the press holds back the next
// hand's sequence: with an own prize of 1500 and no jade, the roll runs from the sheet's step and
// the sheet follows at its end, without a press.
TEST(ContinueAfterHand, WhereverThePressFallsTheSheetShowsAndStaysAndTheNextHandRunsOnItsOwn) {
    for (const Press& press : kPresses) {
        SCOPED_TRACE(press.moment);
        AfterHandTable table(press.awards);
        ASSERT_TRUE(table.Ready());
        table.PressAt(press.at);
        table.RunTo(press.at + kSequenceMs);
        ASSERT_TRUE(table.ReadyReachesServer());
        table.DealNext();
        table.RunTo(press.at + kSequenceMs + 3000);

        EXPECT_NE(table.FirstShown(), kNever) << "no sheet";
        EXPECT_LE(table.FirstShown(),
                  press.at + press.readySteps * AfterHandSequence::kReadyStepMs + Pump::kTickMs)
            << "the sheet came later than the ready sequence's steps after the press";
        EXPECT_TRUE(table.SheetShown()) << "the sheet went";
        EXPECT_EQ(table.LastHidden(), kNever) << "the sheet went for a while";
        EXPECT_EQ(table.ReadyMessages(), 1);

        table.CloseSheet();
        ASSERT_FALSE(table.SheetShown());
        table.Settle({"2;1500;0;0", 300});
        table.RunTo(11000);
        EXPECT_NE(table.FirstShown(), kNever) << "no sheet after the next hand";
        EXPECT_LE(table.FirstShown(), 10300)
            << "the next hand's sheet waited for more than its roll";
    }
}

} // namespace
} // namespace corvana::test
