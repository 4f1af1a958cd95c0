// The stand-in server's coins, marquee lines and prize ranking reach the client's records over
// loopback: after the login, on the ranking button's request, and after a hand.
#include "protocol/message_catalogue.h"
#include "protocol/session_messages.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "support/table_server/hand_server.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// The fixture connects the client to a hand server with prizes enabled and sends the login; tests
// then pump the event loop until the records they expect arrive.
class WinningsServer : public testing::Test {
protected:
    void SetUp() override {
        // Marquee lines are collected into a list, so a test can wait for the first one and
        // compare it.
        table.app.noticeSteps.marquee = [this](const QString& line, quint32) { marquee << line; };
        ASSERT_TRUE(server.Listen());
        table.state.net.LoginPacket = *BuildLoginPacket(u"alice", u"secret");
        table.ConnectPumped(server.Port());
        // The connection completes only while the event loop is pumped, so the login is sent only
        // after IsConnected turns true.
        ASSERT_TRUE(table.PumpUntil([&] { return table.connection.IsConnected(); }));
        ASSERT_TRUE(table.connection.SendLoginPacket());
    }

    test::HandServer server{{.prizes = true}};
    test::TableFixture table{test::kLargeTableScreen};
    QStringList marquee;
};

TEST_F(WinningsServer, CoinsAndTheMarqueeFollowTheLoginAndTheRankingAnswersTheButton) {
    ASSERT_TRUE(table.PumpUntil([&] { return !marquee.isEmpty(); }));
    EXPECT_EQ(marquee, QStringList{QStringLiteral("欢迎来到五十K牌桌")});
    // The own coins are the base 100000 plus the kLoginCoins the server grants at login.
    EXPECT_EQ(table.state.seating.Detail[0].Coins, 100000u + test::StandInWinnings::kLoginCoins);
    int other = 1;
    // The seat holding "seat2" is searched for instead of assumed; its cash caption must then read
    // 100700 with the 金币 suffix.
    while (other < 4 && table.state.seating.Detail[static_cast<size_t>(other)].uid != u"seat2")
        ++other;
    ASSERT_LT(other, 4);
    EXPECT_EQ(table.form.Cash[other].Caption(), QStringLiteral("100700金币"));

    // A real click on bt_prizesort sends the request, and the pump waits until ranking slot 3 is
    // filled.
    test::ClickAt(table.form, test::CentreOf(table.form, table.form.bt_prizesort), Qt::LeftButton);
    const PrizeRankingState& ranking = table.state.prizeRanking;
    ASSERT_TRUE(table.PumpUntil([&] { return ranking.prizesorts[3].ID != 0; }));
    // Slots are used from 1: ids 12, 11 and 10 fill slots 1 to 3 newest first, and slot 4 stays
    // empty.
    EXPECT_EQ(ranking.prizesorts[1].ID, 12);
    EXPECT_EQ(ranking.prizesorts[1].Text, QStringLiteral("三连胜五十K至尊大奖翡..."));
    EXPECT_EQ(ranking.prizesorts[1].Name, QStringLiteral("老张"));
    EXPECT_EQ(ranking.prizesorts[1].GoodsAmounts, (std::vector<qint32>{0, 10, 1}));
    EXPECT_EQ(ranking.prizesorts[2].ID, 11);
    EXPECT_EQ(ranking.prizesorts[3].ID, 10);
    EXPECT_EQ(ranking.prizesorts[4].ID, 0);
    EXPECT_TRUE(table.form.Pic_prizesort.isVisible());
}

TEST(StandInWinnings, AHandsEndChangesTheCoinsAndMarksTheRankingChanged) {
    test::TableFixture table{test::kLargeTableScreen};
    table.state.seating.Detail[0].Coins = 1000;
    table.state.seating.Detail[3].uid = QStringLiteral("seat3");
    table.state.seating.Detail[3].Coins = 1000;
    test::StandInWinnings winnings;
    // Packets for hand 1 are fed straight into Receive with no connection: own coins go from 1000
    // to 900 and seat 3's to 950.
    for (const GamePacket& packet : winnings.AfterHand(1))
        table.Receive(packet);
    EXPECT_EQ(table.state.seating.Detail[0].Coins, 900u);
    EXPECT_EQ(table.state.seating.Detail[3].Coins, 950u);
    EXPECT_TRUE(table.state.prizeRanking.prizeNeedUpdate);
    EXPECT_EQ(winnings.Wins().front().id, 101);
}

// The line that comes with a hand's change of the own coins says which way they went, on the
// hands that raise them and on those that lower them.
TEST(StandInWinnings, TheCoinsLineSaysWhichWayTheCoinsWent) {
    test::TableFixture table{test::kLargeTableScreen};
    const KitListBox& history = table.app.talk.Text1;
    test::StandInWinnings winnings;
    // Each of the four hands starts from 1000 coins, and ASSERT_NE makes sure every hand changes
    // them, so both wording branches get checked.
    for (int hand = 1; hand <= 4; ++hand) {
        const quint64 before = 1000;
        table.state.seating.Detail[0].Coins = before;
        for (const GamePacket& packet : winnings.AfterHand(hand))
            table.Receive(packet);
        const quint64 after = table.state.seating.Detail[0].Coins;
        ASSERT_NE(after, before) << "hand " << hand;
        // For example, 1000 falling to 900 expects "您失去了100金币", and a rise uses 您获得了 with the
        // gain.
        const QString expected = after > before
                                     ? QStringLiteral("您获得了%1金币").arg(after - before)
                                     : QStringLiteral("您失去了%1金币").arg(before - after);
        ASSERT_GT(history.count(), 0) << "hand " << hand;
        // Only the last line of the talk history is compared, so earlier lines from the same hand
        // do not matter.
        EXPECT_EQ(history.item(history.count() - 1)->text(), expected)
            << "hand " << hand << ": coins " << before << " -> " << after;
    }
}

TEST(StandInWinnings, AnswersOnlyWellFormedRequestsWithTheNewerWins) {
    const test::StandInWinnings winnings;
    // A request from id 10 is answered with the two newer wins, 12 and 11, and byte 18 holds that
    // count.
    const std::optional<GamePacket> newer = winnings.Answer(BuildPrizeRankingRequestPacket(10));
    ASSERT_TRUE(newer);
    EXPECT_EQ((*newer)[18], 2) << "ids 12 and 11";
    GamePacket stray = BuildPrizeRankingRequestPacket(0);
    // A request with a nonzero byte 30, or with a negative id, gets no answer.
    stray[30] = 1;
    EXPECT_FALSE(winnings.Answer(stray));
    EXPECT_FALSE(winnings.Answer(BuildPrizeRankingRequestPacket(-1)));
}

} // namespace
} // namespace corvana
