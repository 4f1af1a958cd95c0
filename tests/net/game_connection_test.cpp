// The client's socket against the table server over real loopback TCP: framing of arrivals,
// the receive ring's overflow rule, and what the send routine and the login put on the wire.
#include "net/game_connection.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "protocol/message_catalogue.h"
#include "protocol/send_msg.h"
#include "protocol/session_messages.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"

#include <QHostAddress>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ExpectPacket;
using test::SendRawStep;
using test::ServerPacket;
using test::WaitUntil;

// Copies the kPacketSize bytes of a packet, in the form they take on the wire.
QByteArray Bytes(const GamePacket& packet) {
    return QByteArray(reinterpret_cast<const char*>(packet.data()), kPacketSize);
}

// A zeroed packet with only its type and seat bytes set; the seat defaults to 2.
GamePacket ClientPacket(quint8 type, quint8 seat = 2) {
    GamePacket packet{};
    packet[kTypeByte] = type;
    packet[kSeatMaskByte] = seat;
    return packet;
}

class LoopbackTable : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lobbyDir_.isValid());
        ASSERT_TRUE(server.Listen());
        // With the tunnel ready, arrivals go to the receive ring instead of the handshake signal.
        net.TunnelReady = true;
        connection.Socket().connectToHost(QHostAddress::LocalHost, server.Port());
        // Every test starts with the socket already connected to the script server.
        ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    }

    // What the pump does for queued packets, one after another.
    void SendQueued() {
        // Drains only whole packets; an ASSERT failure here returns from this helper, not from the
        // test.
        while (HeldBytes(net.sendRing) >= kPacketSize)
            ASSERT_TRUE(connection.WritePacket(TakePacket(net.sendRing)));
    }

    void ExpectScriptSucceeds() {
        // The server's script must run to its end before its verdict counts; its failures are
        // printed one per line.
        ASSERT_TRUE(WaitUntil([&] { return server.IsFinished(); }));
        EXPECT_TRUE(server.Succeeded()) << server.Failures().join(QLatin1Char('\n')).toStdString();
    }

    QTemporaryDir lobbyDir_;
    LobbyLink lobby{lobbyDir_.path()}; // no title: restoring does nothing
    NetState net;
    FaultTrap trap{lobby};
    // Declared after net, lobby and trap, which it is built from.
    GameConnection connection{net, lobby, trap};
    test::TableServer server;
};

// Two packets arrive in three pieces, cut at 100 and 400 bytes, across the packet boundary.
TEST_F(LoopbackTable, ArrivalsInPiecesAreCutIntoWholePackets) {
    const GamePacket first = ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("seq0", 7);
    const GamePacket second = ServerPacket(MSG_PLAYER_INFO).Set("uid", QStringLiteral("bob"));
    const QByteArray stream = Bytes(first) + Bytes(second);

    server.Append(SendRawStep{stream.left(100)});
    ASSERT_TRUE(WaitUntil([&] { return HeldBytes(net.recvRing) == 100; }));
    EXPECT_TRUE(net.DataArrived);

    server.Append(SendRawStep{stream.mid(100, 300)});
    ASSERT_TRUE(WaitUntil([&] { return HeldBytes(net.recvRing) == 400; }));
    EXPECT_EQ(TakePacket(net.recvRing), first);
    // 400 bytes held minus one 272-byte packet leaves 128, so kPacketSize is 272 here.
    EXPECT_EQ(HeldBytes(net.recvRing), 128); // the partial packet waits

    // Set before the last piece so that the reset to 0 on arrival can be seen.
    net.RecvTicks = 9;
    server.Append(SendRawStep{stream.mid(400)});
    // The last 144 bytes complete the second packet: 128 + 144 = 272.
    ASSERT_TRUE(WaitUntil([&] { return HeldBytes(net.recvRing) == kPacketSize; }));
    EXPECT_EQ(TakePacket(net.recvRing), second);
    EXPECT_EQ(net.RecvTicks, 0);
}

TEST_F(LoopbackTable, TheReceiveRingTakesOneByteLessThanItsSize) {
    // kRingSize - 1 bytes fit; the longer wait allows for the large transfer.
    server.Append(SendRawStep{QByteArray(kRingSize - 1, '\x05')});
    ASSERT_TRUE(WaitUntil([&] { return HeldBytes(net.recvRing) == kRingSize - 1; }, 10000));
    for (int n = 0; n < 511; ++n)
        ASSERT_EQ(TakePacket(net.recvRing)[100], 5);
    // kRingSize - 1 minus 511 packets leaves 271 bytes, one short of a packet, which makes
    // kRingSize 512 packets of 272 bytes.
    EXPECT_EQ(HeldBytes(net.recvRing), kPacketSize - 1);
}

TEST_F(LoopbackTable, AFullReceiveRingEndsTheProgram) {
    // Runs in a death-test child: a full ring's worth of bytes overfills it, and the process must
    // exit with code 0. The WaitUntil only keeps the event loop reading.
    EXPECT_EXIT(
        {
            server.Append(SendRawStep{QByteArray(kRingSize, '\x05')});
            WaitUntil([] { return false; }, 10000);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(LoopbackTable, BytesBeforeTheTunnelIsReadyGoToTheHandshake) {
    // Before the tunnel is ready, arriving bytes go out unchanged through HandshakeBytes and never
    // reach the ring or set DataArrived.
    net.TunnelReady = false;
    test::SignalWaiter handshake(&connection, &GameConnection::HandshakeBytes);
    server.Append(SendRawStep{QByteArray("\x05\x00", 2)});
    ASSERT_TRUE(handshake.Wait());
    EXPECT_EQ(handshake.spy().front().front().toByteArray(), QByteArray("\x05\x00", 2));
    EXPECT_EQ(HeldBytes(net.recvRing), 0);
    EXPECT_FALSE(net.DataArrived);
}

TEST_F(LoopbackTable, APacketWrappingTheSendRingsEndLeavesIntact) {
    // Both positions sit 100 bytes before the end, so the 272-byte packet wraps, with 172 bytes
    // written at the start.
    net.sendRing.SendReadPos = net.sendRing.SendWritePos = kRingSize - 100;
    net.TurnToken = 0x21;
    GamePacket play = ClientPacket(MSG_PLAY);
    play[15] = 2;
    play[17] = 1;
    play[20] = 0x7B;
    SendMsg(net, play, u"bob");
    ASSERT_LT(net.sendRing.SendWritePos, net.sendRing.SendReadPos); // it did wrap
    // The server must still receive the packet byte for byte.
    server.Append(ExpectPacket(play));
    SendQueued();
    ExpectScriptSucceeds();
}

TEST_F(LoopbackTable, PlayPacketsLeaveWithTheCurrentTurnToken) {
    net.TurnToken = 0x21;
    GamePacket play = ClientPacket(MSG_PLAY);
    // A play packet's byte 7 is replaced by TurnToken; any other type keeps the caller's byte 7.
    play[7] = 0x55; // whatever the caller put there
    SendMsg(net, play, u"bob");
    GamePacket call = ClientPacket(MSG_CALL);
    call[7] = 0x55; // only play packets carry the token
    SendMsg(net, call, u"bob");
    EXPECT_TRUE(net.SendPending);
    // Each step checks only the listed offsets: the type at byte 3, and byte 7.
    server.Append(test::ExpectStep{{{3, MSG_PLAY}, {7, 0x21}}});
    server.Append(test::ExpectStep{{{3, MSG_CALL}, {7, 0x55}}});
    SendQueued();
    ExpectScriptSucceeds();
}

TEST_F(LoopbackTable, TheLoginPacketCarriesTheSequenceBytesOfTheMomentItIsSent) {
    net.LoginPacket = *BuildLoginPacket(u"alice", u"secret");
    net.CurSeqNum = {0x01, 0x02};
    // The stored login packet now carries sequence bytes from an earlier stamp.
    StampLoginPacket(net.LoginPacket, net.CurSeqNum); // an earlier send
    net.CurSeqNum = {0xAB, 0xCD};
    GamePacket expected = *BuildLoginPacket(u"alice", u"secret");
    expected[260] = 0xAB;
    expected[261] = 0xCD;
    server.Append(ExpectPacket(expected));
    // The packet on the wire carries CurSeqNum as it is at send time, in bytes 260 and 261.
    ASSERT_TRUE(connection.SendLoginPacket());
    ExpectScriptSucceeds();
}

TEST_F(LoopbackTable, AFullSendRingRefusesThePacketAndKeepsTheQueuedOnes) {
    // 512 packets of 272 bytes equal the whole ring, one byte more than it holds, so the last
    // keep-alive is refused.
    for (int n = 0; n < 512; ++n) {
        GamePacket keepAlive = ClientPacket(MSG_KEEPALIVE);
        // Byte 100 numbers the packets; quint8 wraps, hence the n % 256 below.
        keepAlive[100] = static_cast<quint8>(n);
        SendMsg(net, keepAlive, u"bob");
    }
    SendQueued();
    GamePacket marker = ClientPacket(MSG_SEAT_STATUS);
    // After draining, the marker fits and arrives as the 512th packet, right after the 511
    // keep-alives that were kept.
    SendMsg(net, marker, u"bob");
    SendQueued();
    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 512; }));
    for (int n = 0; n < 511; ++n) {
        ASSERT_EQ(MessageType(server.Received()[n]), MSG_KEEPALIVE);
        ASSERT_EQ(server.Received()[n][100], n % 256);
    }
    EXPECT_EQ(MessageType(server.Received()[511]), MSG_SEAT_STATUS);
}

TEST_F(LoopbackTable, AClosedPeerClosesTheSocket) {
    server.Append(test::CloseStep{});
    ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    // Writing on a closed socket reports failure.
    EXPECT_FALSE(connection.WritePacket(ClientPacket(MSG_KEEPALIVE)));
}

TEST_F(LoopbackTable, AnEmptyChatIsNotQueued) {
    GamePacket chat = ClientPacket(MSG_CHAT);
    chat[9] = 2;  // a stock phrase
    chat[10] = 5; // its number
    // With ChatMsg empty, nothing is queued, even with the subtype and phrase number set.
    SendMsg(net, chat, u"bob");
    EXPECT_EQ(HeldBytes(net.sendRing), 0);
    EXPECT_FALSE(net.SendPending);
}

struct ChatCase {
    const char* label;
    QString chatMsg;
    quint8 subType;
    QString userName;
    // Byte runs laid over the packet at their offsets.
    std::vector<std::pair<int, QByteArray>> written;
    int zeroFrom; // every byte from here to the end is 0
};

class ChatEncoding : public LoopbackTable, public testing::WithParamInterface<ChatCase> {};

TEST_P(ChatEncoding, PutsTextAndNameWhereTheServerReadsThem) {
    const ChatCase& c = GetParam();
    GamePacket chat = ClientPacket(MSG_CHAT);
    chat[9] = c.subType;
    // Caller bytes set before SendMsg show which bytes survive: those below zeroFrom stay and
    // those from it onwards are cleared. With zeroFrom 221, byte 217 stays, while 230 and 260
    // become zero.
    chat[217] = 0x11; // the caller's bytes before the name field
    chat[230] = 0x22;
    chat[260] = 0x33;
    GamePacket expected = chat;
    for (const auto& [at, bytes] : c.written) {
        for (int i = 0; i < bytes.size(); ++i)
            expected[at + i] = static_cast<quint8>(bytes[i]);
    }
    std::fill(expected.begin() + c.zeroFrom, expected.end(), quint8{0});

    net.ChatMsg = c.chatMsg;
    SendMsg(net, chat, c.userName);
    // The send uses up the pending text.
    EXPECT_TRUE(net.ChatMsg.isEmpty());
    server.Append(ExpectPacket(expected));
    SendQueued();
    ExpectScriptSucceeds();
}

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// In these cases the text starts at byte 16 and is cut to 100 characters, and subtypes 1 to 3 add
// the name from byte 218, cut at the packet's end, 272. In the last case, 53 name bytes fill 218
// to 270, and the final two-byte character would need bytes 271 and 272, so it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChatEncoding,
    testing::Values(
        ChatCase{"typed_text_clears_the_rest", u"hi"_qs, 0, u"bob"_qs, {{16, "hi"}}, 18},
        ChatCase{"mixed_widths",
                 Utf8("a你b"),
                 0,
                 u"bob"_qs,
                 {{16, "a\xc4\xe3"
                       "b"}},
                 20},
        ChatCase{"phrase_carries_the_name",
                 Utf8("你好"),
                 1,
                 u"bob"_qs,
                 {{16, "\xc4\xe3\xba\xc3"}, {218, "bob"}},
                 221},
        ChatCase{"emoticon_with_a_gbk_name",
                 u"x"_qs,
                 3,
                 Utf8("玩家"),
                 {{16, "x"}, {218, "\xcd\xe6\xbc\xd2"}},
                 222},
        ChatCase{"cut_to_100_characters",
                 QString(150, QLatin1Char('x')),
                 0,
                 u"bob"_qs,
                 {{16, QByteArray(100, 'x')}},
                 116},
        ChatCase{"hundred_double_byte_characters",
                 Utf8("你").repeated(100),
                 0,
                 u"bob"_qs,
                 {{16, QByteArrayLiteral("\xc4\xe3").repeated(100)}},
                 216},
        // The name stops at the packet's last byte.
        ChatCase{"long_name_stops_at_the_end",
                 u"x"_qs,
                 2,
                 QString(60, QLatin1Char('n')),
                 {{16, "x"}, {218, QByteArray(54, 'n')}},
                 272},
        ChatCase{"no_half_character_at_the_end",
                 u"x"_qs,
                 2,
                 QString(53, QLatin1Char('n')) + Utf8("你"),
                 {{16, "x"}, {218, QByteArray(53, 'n')}},
                 271}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
