// The tournament requests on the assembled client's pump against the scripted table server:
// their bytes, one packet a pump tick in the order queued, and the note of the time request.
#include "protocol/packet_rings.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"
#include "tournament/match_requests.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::PacketWithBytes;

TEST(MatchRequests, OneClickLeavesOnConsecutiveTicksInOrder) {
    test::TableServer server({
        test::ExpectPacket(PacketWithBytes({{3, 72}, {16, 2}, {17, 1}})),
        test::ExpectPacket(
            PacketWithBytes({{3, 79}, {16, 0x78}, {17, 0x56}, {18, 0x34}, {19, 0x12}})),
        test::ExpectPacket(PacketWithBytes({{3, 81}})),
    });
    ASSERT_TRUE(server.Listen());
    test::TableFixture table{test::kLargeTableScreen};
    table.state.seats[0].SeatMask = 4; // must not reach the requests
    table.ConnectPumped(server.Port());
    ASSERT_TRUE(table.PumpUntil([&] { return table.connection.IsConnected(); }));

    NetState& net = table.state.net;
    qint64 askTick = 0;
    SignUpMatch(net, 258);
    RequestSortList(net, 0x12345678);
    RequestServerTime(net, table.clock, askTick);
    EXPECT_NE(askTick, 0) << "the clock of the fixture starts at 0, the note must not";

    for (int left = 2; left >= 0; --left) {
        table.driver.Advance(Pump::kTickMs);
        EXPECT_EQ(HeldBytes(net.sendRing), left * kPacketSize);
    }
    ASSERT_TRUE(table.PumpUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
}

TEST(MatchRequests, TheTimeRequestNotesTheClock) {
    NetState net;
    ManualClock clock;
    clock.Advance(123456);
    qint64 askTick = 0;
    RequestServerTime(net, clock, askTick);
    EXPECT_EQ(askTick, 123456);
    EXPECT_EQ(HeldBytes(net.sendRing), kPacketSize);
}

} // namespace
} // namespace corvana
