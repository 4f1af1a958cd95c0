/*
 * Tests the settlement as the table window receives it. The real dispatcher routes each settle
 * packet to SettleFrame with the fixture's settlement context, and the history is written to
 * info.qx in the fixture's folder. Records builds the four packets the table server sends for one
 * scored hand. A hand is only booked once all four arrive: then the coins, counts, both records
 * windows, the countdown and the stored history change together. Other tests cover huge coin
 * values, counts that stop at their largest value, the purchase messages sent to a scripted
 * server, away mode and the deal resetting the packet count.
 */
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "protocol/message_catalogue.h"
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "records/settle_table.h"
#include "rules/settle/hand_record.h"
#include "rules/settle/settle_fixture.h"
#include "shop/goods_requests.h"
#include "shop/user_chip.h"
#include "support/signal_waiter.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/table_server.h"

#include <gtest/gtest.h>
#include <limits>

namespace corvana::test {
namespace {

// The table window with the settlement routed by the real dispatcher, its history in a
// temporary folder.
class SettleMessageTest : public testing::Test, protected SettleTable {
protected:
    // Each seat starts with 1000 coins and a two-part hand name. Seat 0's mask 1 makes it the
    // player's own seat.
    SettleMessageTest() {
        table.dispatcher.Route(MessageHandler::Settle,
                               [this](const GamePacket& Msg) { SettleFrame(settle, Msg); });
        for (int s = 0; s < 4; ++s) {
            table.state.seating.Detail[s].Coins = 1000;
            table.state.seating.HandNames[s] = {QStringLiteral("玩家%1").arg(s),
                                                QString::number(s * 5)};
        }
        table.state.seats[0].SeatMask = 1;
    }

    // A hand the table server scores: seat 0 calls, seat 2 holds the card.
    static std::array<GamePacket, 4> Records(int firstSeat, quint16 ownPoints) {
        // The four card-point figures always add to 200. For ownPoints 100 they are {100, 20, 30,
        // 50}, and firstSeat 3 gives the finish order {3, 0, 1, 2}.
        HandResult result;
        result.roomBase = 10;
        result.finishOrder = {firstSeat, (firstSeat + 1) % 4, (firstSeat + 2) % 4,
                              (firstSeat + 3) % 4};
        result.cardPoints = {ownPoints, 20, 30, static_cast<quint16>(150 - ownPoints)};
        result.caller = 0;
        result.partner = 2;
        return SettlementRecords(ScoreHand(result));
    }

    // Reads one key from the section "juNum:<hand>" of the history file, opened with the history
    // size limit.
    QString History(int hand, const QString& key) const {
        const classIniFile ini(dir.filePath("info.qx"), kMaxHandHistoryBytes);
        return ini.GetIniKey(QStringLiteral("juNum:%1").arg(hand), key);
    }
};

// Three packets of four set the hold and stop the turn clock. The hand number, the sheet, the
// next-hand clock and the history file all stay untouched until the fourth packet.
TEST_F(SettleMessageTest, OneToThreeRecordsShowNothingAndHoldPlayerLeftMessages) {
    const auto records4 = Records(0, 100);
    table.state.clock.TurnClock = true;
    for (int i = 0; i < 3; ++i)
        table.Receive(records4[i]);
    EXPECT_TRUE(table.state.hand.SettleHold);
    EXPECT_FALSE(table.state.clock.TurnClock);
    EXPECT_EQ(table.state.hand.CurJuNum, 0);
    EXPECT_TRUE(records.Score().Lines(0).isEmpty());
    EXPECT_FALSE(table.state.clock.NextHandClock);
    EXPECT_FALSE(QFile::exists(dir.filePath("info.qx")));
}

TEST_F(SettleMessageTest, TwoHandsFillTheWindowsBookTheCoinsAndStoreTheHistory) {
    // The clock is advanced first so the score-due time can be checked as 5000.
    clock.Advance(5000);
    for (const GamePacket& record : Records(0, 100))
        table.Receive(record);
    ASSERT_EQ(table.state.hand.CurJuNum, 1);
    EXPECT_FALSE(table.state.hand.SettleHold);
    EXPECT_TRUE(table.state.prize.ScoreDue);
    EXPECT_EQ(table.state.settle.ScoreDueTime, 5000);
    EXPECT_TRUE(table.state.clock.NextHandClock);
    EXPECT_EQ(table.state.clock.TurnSecondsLeft, 15);
    EXPECT_EQ(table.form.Number.Caption(), "15");
    EXPECT_FALSE(table.state.table.AnNiuBlocked[2]);
    EXPECT_FALSE(table.state.hand.GameRunning);
    EXPECT_EQ(table.form.Sysmsg[1].item(0)->text(), QStringLiteral("游戏将在15秒内开始"));
    // Seats 0 and 2 won 10 each (less the fee), seats 1 and 3 paid 10 each.
    EXPECT_EQ(table.state.seating.Detail[0].Coins, 1010u); // a 5% fee of 10 rounds to 0
    EXPECT_EQ(table.state.seating.Detail[1].Coins, 990u);
    EXPECT_EQ(table.state.seating.Detail[1].LoseCount, 1);
    EXPECT_EQ(table.form.Cash[1].Caption(), QStringLiteral("990金币"));
    // The start line shows the seat's coins before the hand, with leading spaces.
    EXPECT_EQ(records.Score().Lines(0).first(), QStringLiteral("   初始：1000"));
    EXPECT_EQ(records.Score().ID[3].Caption(), QStringLiteral("玩家3"));
    EXPECT_EQ(History(1, "name( 2 )"), QStringLiteral("玩家2"));
    // The stored line count of seat 0 matches what the sheet shows.
    EXPECT_EQ(History(1, "count( 0 )"), QString::number(records.Score().Lines(0).size()));

    // Second hand: finish order {3, 0, 1, 2} and points {10, 20, 30, 140}, in which seat 1 wins
    // 10.
    for (const GamePacket& record : Records(3, 10))
        table.Receive(record);
    EXPECT_EQ(table.state.hand.CurJuNum, 2);
    EXPECT_EQ(records.Hero().Num.count(), 2);
    // Seat 1 paid 10 in the first hand and won 10 in the second.
    EXPECT_EQ(records.Hero().Grade[1].item(1)->text(), "10");
    // The running total adds both hands, -10 + 10 = 0, and the caption and HeroTotals agree.
    EXPECT_EQ(records.Hero().sunScore[1].Caption(), "0");
    EXPECT_EQ(table.state.settle.HeroTotals[1], 0);
    EXPECT_EQ(table.state.seating.Detail[1].Coins, 1000u);
    EXPECT_EQ(table.state.seating.Detail[1].WinCount, 1);
    // The key is read back from both hands' sections, so storing hand 2 leaves hand 1's section in
    // place.
    EXPECT_EQ(History(2, "count( 5 )"), "2");
    EXPECT_EQ(History(1, "count( 5 )"), "2");
}

// 2^53 + 1 = 9007199254740993 is the first integer a double cannot hold. The booked results must
// come out exact: 9007199254741003 for the winner and 9007199254740983 for the loser.
TEST_F(SettleMessageTest, CoinsBeyondWhatADoubleHoldsAreBookedExactly) {
    constexpr quint64 kCoins = (quint64{1} << 53) + 1;
    for (int s = 0; s < 4; ++s)
        table.state.seating.Detail[s].Coins = kCoins;
    for (const GamePacket& record : Records(0, 100))
        table.Receive(record);
    EXPECT_EQ(table.state.seating.Detail[0].Coins, kCoins + 10);
    EXPECT_EQ(table.state.seating.Detail[1].Coins, kCoins - 10);
    EXPECT_EQ(table.form.Cash[1].Caption(), QStringLiteral("9007199254740983金币"));
    EXPECT_EQ(records.Score().Lines(1).first(), QStringLiteral("   初始：9007199254740993"));
}

// Counts already at the qint32 maximum stay there after the hand instead of wrapping.
TEST_F(SettleMessageTest, WinAndLossCountsFromTheServerStopAtTheirLargestValue) {
    constexpr qint32 kMost = std::numeric_limits<qint32>::max();
    for (int s = 0; s < 4; ++s) {
        table.state.seating.Detail[s].WinCount = kMost;
        table.state.seating.Detail[s].LoseCount = kMost;
    }
    for (const GamePacket& record : Records(0, 100))
        table.Receive(record);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(table.state.seating.Detail[s].WinCount, kMost) << s;
        EXPECT_EQ(table.state.seating.Detail[s].LoseCount, kMost) << s;
    }
}

// The script sends the four settle packets, then expects five purchase packets. The first is kind
// 2 for the pending 250; the other four are kind 3 for the stake of 6 taken from the stake file.
TEST_F(SettleMessageTest, EachRecordSendsThePendingOrderAndTheStakeToTheServer) {
    // (kind, count) of the purchase messages expected, goods id 3 each.
    const std::pair<quint8, quint8> purchases[] = {{2, 250}, {3, 6}, {3, 6}, {3, 6}, {3, 6}};
    TableScript script;
    for (const GamePacket& record : Records(0, 100))
        script.push_back(SendStep{record});
    for (const auto& [kind, count] : purchases) {
        GamePacket expected{};
        // The type byte holds MSG_BUY_GOODS, byte 16 the kind, byte 17 the goods id and byte 21
        // the count. Every other byte is zero.
        expected[kTypeByte] = MSG_BUY_GOODS;
        expected[16] = kind;
        expected[17] = kCigarettes;
        expected[21] = count;
        script.push_back(ExpectPacket(expected));
    }
    TableServer server(std::move(script));
    ASSERT_TRUE(server.Listen());

    ShopState& shop = table.state.shop;
    // The stake file lists one user, matching seat 0's name, with chip value 6.
    shop.UserStakeFile = dir.filePath("userinfo.ini");
    classIniFile stakes(shop.UserStakeFile, kMaxStakeFileBytes);
    stakes.WriteIniKeys(QStringLiteral("user"),
                        {{QStringLiteral("num"), QStringLiteral("1")},
                         {QStringLiteral("username1"), QStringLiteral("东风")},
                         {QStringLiteral("chip1"), QStringLiteral("6")}});
    table.state.seats[0].UserName = QStringLiteral("东风");
    table.state.goods.MyGoods = {{kCigarettes, 30}};
    // An order of 250 is pending; the flag must be cleared once the order is sent.
    shop.g_can_buy_flg = true;
    shop.g_buy_smoke_num = 250;

    // Connects with the pumped socket and pumps until the script finishes, failing if the limit of
    // 10000 is reached first.
    table.ConnectPumped(server.Port());
    ASSERT_TRUE(table.PumpUntil([&] { return server.IsFinished(); }, 10000));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
    EXPECT_EQ(table.state.hand.CurJuNum, 1);
    EXPECT_FALSE(shop.g_can_buy_flg);
}

// With AwayRestore set, the sheet is not marked due and the countdown starts at 1 instead of 15.
TEST_F(SettleMessageTest, AwayModeCountsDownFromOneWithoutShowingTheSheet) {
    table.state.clock.AwayRestore = true;
    for (const GamePacket& record : Records(0, 100))
        table.Receive(record);
    EXPECT_FALSE(table.state.prize.ScoreDue);
    EXPECT_EQ(table.state.clock.TurnSecondsLeft, 1);
}

// A deal arriving after two settle packets resets the packet count to 0, so a later settlement
// needs all four packets again.
TEST_F(SettleMessageTest, TheDealStartsTheRecordCountAfresh) {
    const auto records4 = Records(0, 100);
    table.Receive(records4[0]);
    table.Receive(records4[1]);
    table.Receive(DealPacket(SampleDeal(), 5));
    EXPECT_EQ(table.state.settle.inbox.SettleCount, 0);
}

} // namespace
} // namespace corvana::test
