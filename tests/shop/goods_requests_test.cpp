/*
 * Checks the goods request senders byte by byte against a scripted table server that expects its
 * packets in the listed order. A purchase message carries type 93 at byte 3, the kind at byte 16,
 * the goods id at bytes 17 to 20 and the count at bytes 21 to 24, both little endian. Send95
 * yields a type-95 packet. Each test connects the table fixture and sends, then pumps the event
 * loop until the server has gone through its script, and prints every failure the server kept.
 * GetMyGoodsNum is checked without a connection.
 */
#include "protocol/message_catalogue.h"
#include "shop/goods_requests.h"
#include "support/signal_waiter.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::PacketWithBytes;

TEST(GoodsRequests, PurchaseMessagesLeaveWithKindGoodsIdAndCountLittleEndian) {
    // BuyNow leaves as kind 2 and SetStake as kind 3, with kCigarettes as id 3. 300 is 0x012C, so
    // byte 21 holds 44 and byte 22 holds 1.
    test::TableServer server({
        test::ExpectPacket(PacketWithBytes({{3, 93}, {16, 2}, {17, 3}, {21, 250}})),
        test::ExpectPacket(PacketWithBytes({{3, 93}, {16, 3}, {17, 3}, {21, 44}, {22, 1}})),
        test::ExpectPacket(PacketWithBytes({{3, 93},
                                            {16, 2},
                                            {17, 0x78},
                                            {18, 0x56},
                                            {19, 0x34},
                                            {20, 0x12},
                                            {21, 0xff},
                                            {22, 0xff},
                                            {23, 0xff},
                                            {24, 0x7f}})),
    });
    ASSERT_TRUE(server.Listen());
    test::TableFixture table{test::kLargeTableScreen};
    table.state.seats[0].SeatMask = 4; // must not reach the purchase message
    table.ConnectPumped(server.Port());
    ASSERT_TRUE(table.PumpUntil([&] { return table.connection.IsConnected(); }));

    NetState& net = table.state.net;
    Send93(net, BuyKind::BuyNow, kCigarettes, 250);
    Send93(net, BuyKind::SetStake, kCigarettes, 300);
    Send93(net, BuyKind::BuyNow, 0x12345678, 0x7fffffff);
    ASSERT_TRUE(table.PumpUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
}

TEST(GoodsRequests, NoEmptyPurchaseAndNoJackpotRequestAtAMatchTable) {
    GamePacket lastBuy{};
    lastBuy[kTypeByte] = MSG_BUY_GOODS;
    lastBuy[16] = 2;
    lastBuy[17] = kCigarettes;
    lastBuy[21] = 1;
    test::TableServer server({
        test::ExpectPacket(PacketWithBytes({{3, 95}})),
        test::ExpectPacket(PacketWithBytes({{3, 95}})),
        test::ExpectPacket(
            PacketWithBytes({{3, 93}, {16, 3}, {17, 3}})), // a stake of 0 is declared
        test::ExpectPacket(lastBuy),
    });
    ASSERT_TRUE(server.Listen());
    test::TableFixture table{test::kLargeTableScreen};
    table.ConnectPumped(server.Port());
    ASSERT_TRUE(table.PumpUntil([&] { return table.connection.IsConnected(); }));

    ClientState& state = table.state;
    NetState& net = state.net;
    // Counts of 0 and -5 send nothing: the script's next two packets are type 95.
    Send93(net, BuyKind::BuyNow, kCigarettes, 0);
    Send93(net, BuyKind::BuyNow, kCigarettes, -5);
    // The script holds only two type-95 packets for these four match types, so two of them must
    // send nothing.
    for (qint16 matchType : {0, 1, 2, 5}) {
        state.match.G_MatchType = matchType;
        Send95(state);
    }
    // Unlike BuyNow, a SetStake of 0 still leaves, with zero count bytes.
    Send93(net, BuyKind::SetStake, kCigarettes, 0);
    Send93(net, BuyKind::BuyNow, kCigarettes, 1);
    ASSERT_TRUE(table.PumpUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
}

// Entries are (goods id, count). The first entry for id 3 gives 12, not 40, and an absent id or an
// empty list gives 0.
TEST(GoodsRequests, OwnedCountIsTheFirstEntryOfTheGoodsOrNone) {
    const std::vector<OwnedGoods> owned{{5, 9}, {3, 12}, {3, 40}};
    EXPECT_EQ(GetMyGoodsNum(owned, 3), 12);
    EXPECT_EQ(GetMyGoodsNum(owned, 5), 9);
    EXPECT_EQ(GetMyGoodsNum(owned, 4), 0);
    EXPECT_EQ(GetMyGoodsNum({}, 3), 0);
}

} // namespace
} // namespace corvana
