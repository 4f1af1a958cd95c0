/*
 * Tests the receive and send rings. Each ring is a fixed array of kRingSize bytes with separate
 * read and write positions that wrap at the end. StoreArrival appends raw arriving bytes to a
 * RecvRing, and TakePacket removes kPacketSize bytes from the read position. FirstPacketPast,
 * TakePacketAt and OrderOf let a packet behind held-back ones be taken out of order and report
 * which packets were overtaken. QueuePacket adds whole packets to a SendRing. Several tests set
 * the positions directly so that the wrap point falls where the test needs it.
 */
#include "protocol/packet_rings.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

// Byte i of packet n is (n + i) mod 256, so the packets differ from one another and a shifted or
// torn copy shows up.
GamePacket Numbered(int n) {
    GamePacket packet{};
    for (int i = 0; i < kPacketSize; ++i)
        packet[i] = static_cast<quint8>(n + i);
    return packet;
}

QByteArrayView Bytes(const GamePacket& packet) {
    return QByteArrayView(packet.data(), kPacketSize);
}

TEST(RecvRing, HoldsExactly512PacketsOfRoom) {
    EXPECT_EQ(kRingSize, 139264);
    // 139264 / 512 gives a kPacketSize of 272.
    EXPECT_EQ(kRingSize, 512 * kPacketSize);
    EXPECT_EQ(RecvRing{}.bytes.size(), 139264u);
    EXPECT_EQ(SendRing{}.bytes.size(), 139264u);
}

class RecvRingOverflow : public testing::TestWithParam<qint32> {};

TEST_P(RecvRingOverflow, HappensOnTheByteThatWouldFillIt) {
    RecvRing ring;
    ring.RecvReadPos = ring.RecvWritePos = GetParam();
    // Start at GetParam(). After kRingSize - 2 bytes and then one more, the ring holds kRingSize -
    // 1 bytes and the write position sits one byte before the read position.
    EXPECT_EQ(StoreArrival(ring, QByteArray(kRingSize - 2, 'x')), ArrivalResult::Stored);
    EXPECT_EQ(StoreArrival(ring, "x"), ArrivalResult::Stored);
    EXPECT_EQ(HeldBytes(ring), kRingSize - 1);
    // 'y' takes the last free byte, at start - 1 wrapped. 'z' would bring the write position onto
    // the read position. That is reported as overflow, and the positions are left equal, so the
    // ring reads as empty.
    EXPECT_EQ(StoreArrival(ring, "yz"), ArrivalResult::Overflowed);
    EXPECT_EQ(ring.RecvWritePos, ring.RecvReadPos);
    EXPECT_EQ(ring.bytes[static_cast<size_t>((GetParam() + kRingSize - 1) % kRingSize)], 'y');
}

// Start positions at 0, in the middle and one packet before the end put the wrap at different
// points in the fill.
INSTANTIATE_TEST_SUITE_P(StartPositions, RecvRingOverflow,
                         testing::Values(0, 3 * kPacketSize, kRingSize - kPacketSize));

TEST(RecvRing, PacketsComeOutInOrderAcrossTheEnd) {
    RecvRing ring;
    // Take 511 packets so the write index sits one packet before the end.
    for (int n = 0; n < 511; ++n) {
        // Each round stores and takes one packet, so after 511 rounds both positions sit at 511 ×
        // 272 = kRingSize − 272.
        ASSERT_EQ(StoreArrival(ring, Bytes(Numbered(n))), ArrivalResult::Stored);
        ASSERT_EQ(TakePacket(ring), Numbered(n));
    }
    // Packet 1 fills the last 272 bytes exactly and the write position wraps to 0. Packet 2 then
    // takes bytes 0 to 271, leaving the write position at kPacketSize.
    EXPECT_EQ(StoreArrival(ring, Bytes(Numbered(1))), ArrivalResult::Stored);
    EXPECT_EQ(StoreArrival(ring, Bytes(Numbered(2))), ArrivalResult::Stored);
    EXPECT_EQ(ring.RecvWritePos, kPacketSize);
    EXPECT_EQ(TakePacket(ring), Numbered(1));
    EXPECT_EQ(ring.RecvReadPos, 0);
    EXPECT_EQ(TakePacket(ring), Numbered(2));
    EXPECT_EQ(HeldBytes(ring), 0);
}

// Packets held back stay at the head in their order while one behind them is cut out, wherever
// the ring's end falls among them.
TEST(RecvRing, APacketIsCutOutFromBehindTheHeldOnes) {
    // Packets 0, 1 and 3 carry type kHeld and packet 2 carries type 9. Starting two packets before
    // the end puts the ring's end between packet 1 and packet 2.
    constexpr quint8 kHeld = 21;
    for (const qint32 start : {0, kRingSize - 2 * kPacketSize}) {
        RecvRing ring;
        ring.RecvReadPos = ring.RecvWritePos = start;
        std::vector<GamePacket> held;
        GamePacket passing{};
        for (int n = 0; n < 4; ++n) {
            GamePacket packet = Numbered(n);
            packet[kTypeByte] = n == 2 ? 9 : kHeld;
            (n == 2 ? passing : held.emplace_back()) = packet;
            ASSERT_EQ(StoreArrival(ring, Bytes(packet)), ArrivalResult::Stored);
        }
        // FirstPacketPast counts packets from the read position and gives the first one whose type
        // is not kHeld, which is index 2 here.
        ASSERT_EQ(FirstPacketPast(ring, kHeld), 2);
        EXPECT_EQ(TakePacketAt(ring, 2), passing) << start;
        // Once packet 2 is cut out, only kHeld packets remain. The gap has closed, and packets 0,
        // 1 and 3 come out in order.
        EXPECT_EQ(FirstPacketPast(ring, kHeld), std::nullopt);
        for (const GamePacket& packet : held)
            EXPECT_EQ(TakePacket(ring), packet) << start;
        EXPECT_EQ(HeldBytes(ring), 0);
    }
}

// Packets that one behind them was taken before leave as overtaken, in their order; what is
// taken from behind them, and what comes after it, leaves in order. The repair of a cut
// connection keeps that with the packets; an emptied ring forgets it.
TEST(RecvRing, PacketsPassedByOneBehindThemLeaveAsOvertaken) {
    // at is a packet index counted from the read position, packet is the expected packet number,
    // and order is the expected order mark.
    struct Take {
        qint32 at;
        int packet;
        ArrivalOrder order;
    };
    RecvRing ring;
    for (int n = 0; n < 5; ++n)
        ASSERT_EQ(StoreArrival(ring, Bytes(Numbered(n))), ArrivalResult::Stored);
    // Packets 0 to 4 are queued. Taking index 1 gives packet 1, in order. The ring then holds 0,
    // 2, 3, 4, and index 2 gives packet 3, in order. Packet 0 then leaves as overtaken because 1
    // and 3 behind it went first, and packet 2 leaves as overtaken because 3 went first. Packet 4
    // had nothing behind it taken early, so it leaves in order.
    for (const Take& take :
         {Take{1, 1, ArrivalOrder::InOrder}, Take{2, 3, ArrivalOrder::InOrder},
          Take{0, 0, ArrivalOrder::Overtaken}, Take{0, 2, ArrivalOrder::Overtaken},
          Take{0, 4, ArrivalOrder::InOrder}}) {
        EXPECT_EQ(OrderOf(ring, take.at), take.order) << "packet " << take.packet;
        EXPECT_EQ(TakePacketAt(ring, take.at), Numbered(take.packet));
    }

    for (int n = 5; n < 7; ++n)
        ASSERT_EQ(StoreArrival(ring, Bytes(Numbered(n))), ArrivalResult::Stored);
    ASSERT_EQ(StoreArrival(ring, Bytes(Numbered(7)).first(kPacketSize / 2)), ArrivalResult::Stored);
    // Packets 5 and 6 are stored, followed by half of packet 7. Taking index 1 gives packet 6, so
    // packet 5 is now overtaken. Dropping the half packet must keep that mark, while EmptyRing
    // clears it, so the next packet 8 is in order.
    EXPECT_EQ(TakePacketAt(ring, 1), Numbered(6));
    DropPartialPacket(ring);
    EXPECT_EQ(OrderOf(ring, 0), ArrivalOrder::Overtaken);
    EmptyRing(ring);
    ASSERT_EQ(StoreArrival(ring, Bytes(Numbered(8))), ArrivalResult::Stored);
    EXPECT_EQ(OrderOf(ring, 0), ArrivalOrder::InOrder);
}

TEST(SendRing, RefusesThePacketThatWouldOverwriteUnsentBytes) {
    SendRing ring;
    for (int n = 0; n < 511; ++n)
        ASSERT_TRUE(QueuePacket(ring, Numbered(n))) << n;
    // A copy of the ring is kept to show that the refused call changed neither the write position
    // nor any byte.
    const SendRing before = ring;
    EXPECT_FALSE(QueuePacket(ring, Numbered(511)));
    EXPECT_EQ(ring.SendWritePos, before.SendWritePos);
    EXPECT_EQ(ring.bytes, before.bytes);
    // Every queued packet is still intact, and sending one makes room again.
    EXPECT_EQ(TakePacket(ring), Numbered(0));
    EXPECT_TRUE(QueuePacket(ring, Numbered(511)));
    for (int n = 1; n <= 511; ++n)
        ASSERT_EQ(TakePacket(ring), Numbered(n)) << n;
}

TEST(SendRing, APacketWrapsTheEndByteByByte) {
    SendRing ring;
    // Starting 100 bytes before the end, the packet's bytes 0 to 99 land at the end and bytes 100
    // to 271 at the start. That leaves the write position at 272 − 100 = 172.
    ring.SendReadPos = ring.SendWritePos = kRingSize - 100;
    ASSERT_TRUE(QueuePacket(ring, Numbered(7)));
    EXPECT_EQ(ring.SendWritePos, kPacketSize - 100);
    EXPECT_EQ(ring.bytes[kRingSize - 1], Numbered(7)[99]);
    EXPECT_EQ(ring.bytes[0], Numbered(7)[100]);
    EXPECT_EQ(TakePacket(ring), Numbered(7));
    EXPECT_EQ(ring.SendReadPos, ring.SendWritePos);
}

TEST(Rings, EmptyingDropsWhatTheyHold) {
    RecvRing recv;
    SendRing send;
    // 300 bytes is one whole packet plus a 28-byte partial one.
    StoreArrival(recv, QByteArray(300, 'a'));
    QueuePacket(send, Numbered(1));
    EmptyRing(recv);
    EmptyRing(send);
    // EmptyRing must reset both rings so that their read and write positions add up to zero.
    EXPECT_EQ(recv.RecvReadPos + recv.RecvWritePos, 0);
    EXPECT_EQ(send.SendReadPos + send.SendWritePos, 0);
}

} // namespace
} // namespace corvana
