// The client's purchase and stake messages reach the stand-in server over loopback: a purchase
// comes back as the new owned count and the coins it took, a stake is taken without an answer,
// and a malformed message is refused without one.
#include "protocol/goods_messages.h"
#include "protocol/send_msg.h"
#include "protocol/session_messages.h"
#include "shop/goods_requests.h"
#include "support/table_fixture.h"
#include "support/table_server/hand_server.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// What the stand-in server starts the client with.
constexpr quint64 kCoins = 100000;
// This is the owned count the server starts with, which makes 26 in the stake-above-owned case.
constexpr qint32 kOwned = 25;
constexpr qint64 kPrice = 10;
// Purchases may spend only coins above this base: 100000 less 200 leaves 99800 free, which buys
// 9980 pieces at 10 each.
constexpr qint64 kRoomBase = 200;

class ShopServer : public testing::Test {
protected:
    // The signals are connected before Listen so that no log or refusal line is missed. Login is
    // sent only after the connection is up, then SetUp waits for the goods list to bring the 25
    // owned and checks the coins.
    void SetUp() override {
        QObject::connect(&server, &test::HandServer::ShopLog,
                         [this](const QString& line) { log << line; });
        QObject::connect(&server, &test::HandServer::Refused,
                         [this](const QString& why) { refused << why; });
        ASSERT_TRUE(server.Listen());
        table.state.net.LoginPacket = *BuildLoginPacket(u"alice", u"secret");
        table.ConnectPumped(server.Port());
        ASSERT_TRUE(table.PumpUntil([&] { return table.connection.IsConnected(); }));
        ASSERT_TRUE(table.connection.SendLoginPacket());
        ASSERT_TRUE(table.PumpUntil([&] { return Owned() == kOwned; }));
        ASSERT_EQ(table.state.seating.Detail[0].Coins, kCoins);
        // The goods list declares the saved stake (1 for a new user): taken before a test starts.
        ASSERT_TRUE(table.PumpUntil([&] { return log.contains(QStringLiteral("stake 1")); }));
        // The log is cleared so that each test sees only the lines its own messages produce.
        log.clear();
    }

    qint32 Owned() const { return GetMyGoodsNum(table.state.goods.MyGoods, kCigarettes); }

    // Declares a stake and waits until the server has taken it: everything the client sent
    // before has been judged by then.
    bool DeclareStake(qint32 stake) {
        // The server handles messages in the order they were sent, so the logged stake line acts
        // as a fence for every earlier message.
        Send93(table.state.net, BuyKind::SetStake, kCigarettes, stake);
        const QString line = QStringLiteral("stake %1").arg(stake);
        return table.PumpUntil([&] { return log.contains(line); });
    }

    test::HandServer server{{.goods = true, .cigarettePrice = kPrice}};
    test::TableFixture table{test::kLargeTableScreen};
    QStringList log;
    QStringList refused;
};

// 10 pieces at 10 coins each take 100, leaving 99900, and the cash label shows that total. The new
// count and the lower coins are each waited for on their own.
TEST_F(ShopServer, APurchaseBringsTheNewCountAndTakesTheCoins) {
    Send93(table.state.net, BuyKind::BuyNow, kCigarettes, 10);
    ASSERT_TRUE(table.PumpUntil([&] { return Owned() == kOwned + 10; }));
    ASSERT_TRUE(table.PumpUntil([&] { return table.state.seating.Detail[0].Coins < kCoins; }));
    EXPECT_EQ(table.state.seating.Detail[0].Coins, kCoins - 10 * kPrice);
    EXPECT_EQ(table.form.Cash[0].Caption(), QStringLiteral("99900金币"));
    EXPECT_EQ(log, QStringList{QStringLiteral("buy 10 cigarettes")});
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

TEST_F(ShopServer, AStakeUpToTheOwnedCountIsTakenWithoutAnAnswer) {
    // The server's sent list must not grow, because a stake gets no reply.
    const size_t sentBefore = server.Sent().size();
    ASSERT_TRUE(DeclareStake(kOwned));
    EXPECT_EQ(server.Sent().size(), sentBefore);
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

TEST_F(ShopServer, TheCoinsAboveTheRoomBaseBuyAndNotOnePieceMore) {
    // (100000 - 200) / 10 is 9980. The purchase of 9981 is refused, 9980 then succeeds and leaves
    // exactly the room base, and a later purchase of one piece is refused as well.
    const qint32 affordable = static_cast<qint32>((kCoins - kRoomBase) / kPrice);
    Send93(table.state.net, BuyKind::BuyNow, kCigarettes, affordable + 1);
    Send93(table.state.net, BuyKind::BuyNow, kCigarettes, affordable);
    ASSERT_TRUE(table.PumpUntil([&] { return Owned() == kOwned + affordable; }));
    ASSERT_TRUE(table.PumpUntil([&] { return table.state.seating.Detail[0].Coins < kCoins; }));
    EXPECT_EQ(table.state.seating.Detail[0].Coins, static_cast<quint64>(kRoomBase));
    Send93(table.state.net, BuyKind::BuyNow, kCigarettes, 1);
    // The stake fences the last purchase, so both refusals have been counted by the time it is
    // logged.
    ASSERT_TRUE(DeclareStake(1));
    EXPECT_EQ(refused.size(), 2) << refused.join(u'\n').toStdString();
    EXPECT_EQ(log, (QStringList{QStringLiteral("buy %1 cigarettes").arg(affordable),
                                QStringLiteral("stake 1")}));
}

struct MalformedCase {
    const char* what;
    quint8 kind;
    qint32 goodsId;
    qint32 count;
    int strayByte; // set to 1 as well; -1: none
    const char* reason;
};

// Each malformed case reuses ShopServer's logged-in setup and passes one MalformedCase as its
// parameter.
class MalformedPurchase : public ShopServer, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedPurchase, IsRefusedWithoutAnAnswer) {
    const MalformedCase& c = GetParam();
    // The packet comes from the client's own builder, so only the one defect a case adds sets it
    // apart from a valid message.
    GamePacket packet = BuildBuyGoodsPacket(c.kind, c.goodsId, c.count);
    if (c.strayByte >= 0)
        packet[static_cast<size_t>(c.strayByte)] = 1;
    const size_t sentBefore = server.Sent().size();
    // The built packet is sent as it stands, so the altered byte reaches the server unchanged.
    SendMatchCmd(table.state.net, packet);
    // A valid stake of 2 follows the bad message. Once it is logged the bad message has been
    // judged, so the log holds only the stake and exactly one refusal is recorded.
    ASSERT_TRUE(DeclareStake(2));
    EXPECT_EQ(refused, QStringList{QString::fromUtf8(c.reason)});
    EXPECT_EQ(server.Sent().size(), sentBefore);
    EXPECT_EQ(log, QStringList{QStringLiteral("stake 2")});
    EXPECT_EQ(Owned(), kOwned);
    EXPECT_EQ(server.RefusedCount(), 1);
}

// Kind 2 buys and kind 3 stakes goods 3, and each case breaks one field. For example, 9981 pieces
// cost 99810 against the 99800 free coins.
INSTANTIATE_TEST_SUITE_P(
    ShopServer, MalformedPurchase,
    testing::Values(
        MalformedCase{"unknown kind", 1, 3, 1, -1, "a purchase message of kind 1"},
        MalformedCase{"kind past the stake", 4, 3, 1, -1, "a purchase message of kind 4"},
        MalformedCase{"other goods bought", 2, 7, 1, -1, "a purchase message for goods 7"},
        MalformedCase{"other goods staked", 3, 1, 1, -1, "a purchase message for goods 1"},
        MalformedCase{"no pieces bought", 2, 3, 0, -1, "a purchase message for 0 pieces"},
        MalformedCase{"no stake", 3, 3, 0, -1, "a purchase message for 0 pieces"},
        MalformedCase{"count past the field", 2, 3, -1, -1, "a purchase message for -1 pieces"},
        MalformedCase{"stake above the owned", 3, 3, kOwned + 1, -1,
                      "a stake of 26 with 25 cigarettes"},
        MalformedCase{"beyond the coins", 2, 3, 9981, -1,
                      "9981 cigarettes cost 99810, 99800 "
                      "coins are free"},
        MalformedCase{"seat mask set", 2, 3, 1, kSeatMaskByte,
                      "a purchase message with byte 6 set"},
        MalformedCase{"byte past the count", 3, 3, 1, 25, "a purchase message with byte 25 set"}),
    [](const testing::TestParamInfo<MalformedCase>& info) {
        // Test names may not contain spaces, so each case's description becomes the name, with
        // spaces turned into underscores.
        QString name = QString::fromUtf8(info.param.what);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

} // namespace
} // namespace corvana
