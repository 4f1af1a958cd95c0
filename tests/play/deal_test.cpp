/*
 * Checks what one deal packet does to the table. The own hand is kept in packet order in Backup
 * and sorted by points into Cards, each other seat gets 27 cards, and the fans, sort buttons and
 * score label show. FlightEnds records where the moving card is hidden, so the twelve deal flights
 * can be checked at both screen scales. Other tests interrupt the deal with an epoch change, a
 * card value or hand byte with its top bit set, and check the deal sound and the windows around a
 * deal.
 */
#include "platform/wave_file.h"
#include "protocol/message_catalogue.h"
#include "rules/hand_order.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

using test::ResourceImage;
using test::TableFixture;

// Where the moving card is each time it is put away: the end of every flight.
class FlightEnds : public QObject {
public:
    // The filter sits on the moving card itself, so it sees that widget's Hide events. Each hide
    // marks the end of one flight.
    explicit FlightEnds(QWidget& card) : card_(card) { card.installEventFilter(this); }
    std::vector<QPointF> ends;

protected:
    // Returns false so the Hide still reaches the card. The position is read at hide time, which
    // is where that flight stopped.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            ends.emplace_back(static_cast<ImageControl&>(card_).Left(),
                              static_cast<ImageControl&>(card_).Top());
        return false;
    }

private:
    QWidget& card_;
};

// Parameterised by screen size, so each test runs on both the large and the small table.
class DealtTable : public testing::TestWithParam<QSize> {
protected:
    TableFixture table{GetParam()};
};

// Hand id 77 differs from the fixture's default, so the HandId check shows the deal stored it.
// Backup must equal the packet's cards with Ind equal to each position.
TEST_P(DealtTable, LeavesASortedHandWithTheBackupInPacketOrderAndTheFansShown) {
    table.state.seats[0].SeatMask = 2;
    const auto cards = test::SampleDeal();
    table.Receive(test::DealPacket(cards, 77));

    const SeatRecord& own = table.state.seats[0];
    ASSERT_EQ(own.CardCount, 27);
    ASSERT_EQ(own.BackupCount, 27);
    // The expected order comes from running the packet's cards and their positions through
    // SortHandByPoints. The test therefore checks agreement with that function, not a fixed order.
    std::array<CardSlot, 27> sorted{};
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(own.Backup[i].Value, cards[i]) << i;
        EXPECT_EQ(own.Backup[i].Ind, i) << i;
        sorted[i] = {cards[i], static_cast<std::int16_t>(i)};
    }
    SortHandByPoints(sorted);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(own.Cards[i].Value, sorted[i].Value) << i;
        const ImageControl& card = table.form.cardImage0[own.Cards[i].Ind];
        EXPECT_FALSE(card.isHidden());
        EXPECT_DOUBLE_EQ(card.Top(), table.state.view.CardTop);
    }
    EXPECT_EQ(table.state.table.SortMode, 1);
    EXPECT_EQ(table.state.net.HandId, 77);
    EXPECT_TRUE(table.state.hand.GameRunning);
    EXPECT_TRUE(table.state.hand.HandDealt);
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_EQ(table.state.seats[seat].CardCount, 27);

    const int fans[3] = {409, 428, 419}; // left, top, right
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(table.form.shanImage[i].isHidden());
        EXPECT_EQ(test::ImageOf(table.form.shanImage[i].Picture()), ResourceImage(fans[i]));
    }
    EXPECT_TRUE(table.form.imgMyPaiBei.isHidden());
    EXPECT_TRUE(table.form.ImgFaPai.isHidden());
    EXPECT_TRUE(table.form.imgCardMove.isHidden());
    EXPECT_FALSE(table.form.trmMovePai.Enabled());
    for (int k = 3; k <= 5; ++k)
        EXPECT_FALSE(table.form.Operation[k].isHidden());
    EXPECT_FALSE(table.form.LblDefen2.isHidden());
    EXPECT_TRUE(table.state.table.AnNiuBlocked[2]);
}

// The twelve flights are three passes of four, in the order own, right, top, left. Each one ends a
// whole number of 75-pixel steps from a start point 50 and 40 scaled pixels up and left of
// 467,310.
TEST_P(DealtTable, TheTwelveFlightsStopJustPastTheirLines) {
    FlightEnds flights(table.form.imgCardMove);
    table.Receive(test::DealPacket(test::SampleDeal(), 1));
    ASSERT_EQ(flights.ends.size(), 12u);
    const double sx = table.ScaleX();
    const double sy = table.ScaleY();
    // Only the start point scales; the 75-pixel step is used unscaled on both screens.
    const QPointF start(467 * sx - 50 * sx, 310 * sy - 40 * sy);
    // Steps of 75 pixels: own down, right, top up, left.
    const int steps[2][4] = {{3, 5, 1, 4}, {2, 4, 1, 3}};
    // The step counts are 3, 5, 1, 4 when sx is 1 or more, and 2, 4, 1, 3 below 1.
    const int* expected = steps[sx < 1.0 ? 1 : 0];
    for (int pass = 0; pass < 3; ++pass) {
        // pass * 4 picks the first of that pass's four flights, so end[0] to end[3] are own,
        // right, top and left.
        const QPointF* end = &flights.ends[static_cast<size_t>(pass * 4)];
        EXPECT_EQ(end[0], QPointF(start.x(), start.y() + 75 * expected[0]));
        EXPECT_EQ(end[1], QPointF(start.x() + 75 * expected[1], start.y()));
        EXPECT_EQ(end[2], QPointF(start.x(), start.y() - 75 * expected[2]));
        EXPECT_EQ(end[3], QPointF(start.x() - 75 * expected[3], start.y()));
    }
    // At scale 1 the start is 417,270. Own ends at 270 + 3 * 75 = 495, right at 417 + 5 * 75 =
    // 792, top at 270 - 75 = 195 and left at 417 - 4 * 75 = 117.
    if (sx == 1.0) {
        EXPECT_EQ(flights.ends[0].y(), 495);
        EXPECT_EQ(flights.ends[1].x(), 792);
        EXPECT_EQ(flights.ends[2].y(), 195);
        EXPECT_EQ(flights.ends[3].x(), 117);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DealtTable,
                         testing::Values(test::kLargeTableScreen, test::kSmallTableScreen));

// A leave that runs inside the first flight owns the table: the deal stops with that flight.
TEST(DealFaults, AResetDuringAFlightStopsTheDealThere) {
    TableFixture table{test::kLargeTableScreen};
    // The hook runs once, inside the deal's first wait, and bumps the epoch. HookPending false
    // confirms that wait happened. The own seat keeps the single card placed before it, seat 1
    // gets none, and the sort buttons stay hidden.
    table.waits.DuringNextWait([&] { ++table.state.session.Epoch; });
    table.Receive(test::DealPacket(test::SampleDeal(), 1));
    EXPECT_FALSE(table.waits.HookPending());
    EXPECT_FALSE(table.form.trmMovePai.Enabled());
    EXPECT_TRUE(table.form.imgCardMove.isHidden());
    EXPECT_TRUE(table.form.imgMyPaiBei.isHidden()) << "the interrupted flight shows no back";
    EXPECT_EQ(table.state.seats[0].CardCount, 1);
    EXPECT_EQ(table.state.seats[1].CardCount, 0);
    for (int k = 3; k <= 5; ++k)
        EXPECT_TRUE(table.form.Operation[k].isHidden()) << k;
}

TEST(DealFaults, ACardIdOf128StopsTheDealAtThatCard) {
    TableFixture table{test::kLargeTableScreen};
    auto cards = test::SampleDeal();
    // Card 5 gets its top bit set. Entries 0 to 4 keep packet order because no sort ran, and
    // Operation[3], LblDefen0 and seat 1 stay untouched, though GameRunning is already set.
    cards[5] = static_cast<qint32>(0x80000000u | 0x0903u);
    table.Receive(test::DealPacket(cards, 1));
    const SeatRecord& own = table.state.seats[0];
    EXPECT_EQ(own.CardCount, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(own.Cards[i].Value, cards[i]) << "not sorted";
    EXPECT_TRUE(table.state.hand.GameRunning);
    EXPECT_TRUE(table.form.Operation[3].isHidden());
    EXPECT_TRUE(table.form.LblDefen0.isHidden());
    EXPECT_EQ(table.state.seats[1].CardCount, 0);
}

TEST(DealFaults, AHandIdOf128StopsTheDealBeforeAnyCard) {
    TableFixture table{test::kLargeTableScreen};
    table.state.net.HandId = 5;
    GamePacket deal = test::DealPacket(test::SampleDeal(), 1);
    // With byte 271 set to 0x80 the deal ends before any card. HandId keeps its earlier 5 and
    // ImgFaPai stays hidden, while GameRunning and HandDealt are set and WaitStatePending is
    // cleared.
    deal[271] = 0x80;
    table.Receive(deal);
    EXPECT_TRUE(table.state.hand.GameRunning);
    EXPECT_TRUE(table.state.hand.HandDealt);
    EXPECT_EQ(table.state.net.HandId, 5);
    EXPECT_EQ(table.state.seats[0].CardCount, 0);
    EXPECT_FALSE(table.state.seating.WaitStatePending);
    EXPECT_TRUE(table.form.ImgFaPai.isHidden());
}

class DealSound : public testing::TestWithParam<bool> {};

// Writes a short wave named sys010.wav into a temporary directory used as the sound directory. The
// test expects the backend to have sounded that file exactly when effects are on.
TEST_P(DealSound, PlaysOnlyWhileEffectsAreOn) {
    TableFixture table{test::kLargeTableScreen};
    QTemporaryDir sounds;
    QFile file(QDir(sounds.path()).filePath("sys010.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4410 zero bytes of 16-bit mono at 22050 Hz are 2205 samples, a tenth of a second of silence.
    file.write(SerializeWave({1, 22050, 16, QByteArray(4410, '\0')}));
    file.close();
    table.state.sounds.PkSoundDir = sounds.path() + '/';
    table.state.sounds.SoundEffectsOn = GetParam();
    table.sound.InitSound();
    table.Receive(test::DealPacket(test::SampleDeal(), 1));
    EXPECT_EQ(table.soundBackend.log().soundingBuffers.contains(file.fileName()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(EffectsOnOff, DealSound, testing::Bool());

TEST(DealWindow, AWindowMinimisedByTheUserComesBackButAwayModeKeepsItDown) {
    // Each iteration builds a fresh fixture. The deal restores a minimised window unless
    // AwayRestore is set, and closes the notice window either way.
    for (const bool away : {false, true}) {
        TableFixture table{test::kLargeTableScreen};
        table.state.clock.AwayRestore = away;
        table.form.showMinimized();
        table.otherExit.ShowNotice(QStringLiteral("notice"));
        table.Receive(test::DealPacket(test::SampleDeal(), 1));
        EXPECT_EQ(table.form.isMinimized(), away);
        EXPECT_FALSE(table.otherExit.IsVisible());
    }
}

// The player who chose to look at the table stays for the new hand.
TEST(DealWindow, ADealUnloadsTheOpenLeaveWindowsAndCancelsTheLeaveAtTheNextStart) {
    TableFixture table{test::kLargeTableScreen};
    table.app.exitConfirmation.Toggle();
    table.otherExit.ShowNotice(QStringLiteral("notice"));
    // QPointer clears itself when its widget is deleted, so these pointers show whether the deal
    // removed the windows.
    const QPointer<QWidget> windows[] = {table.app.exitConfirmation.WindowIfCreated(),
                                         table.otherExit.WindowIfCreated()};
    table.state.seating.LeaveOnStart = true;
    table.Receive(test::DealPacket(test::SampleDeal(), 1));
    // The windows are deleted through deferred delete. Flushing those posted events here is what
    // lets the pointers become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows)
        EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(table.state.seating.LeaveOnStart);
}

} // namespace
} // namespace corvana
