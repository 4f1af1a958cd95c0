// The SOCKS5 exchange over real loopback TCP: the test proxy with every way of answering, a
// real SOCKS5 server from the system, and each refusal. The table server behind the proxy
// sends a packet the moment it is reached, so the first game bytes race the proxy's reply.
#include "net/game_connection.h"
#include "net/socks5_connector.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/text_codec.h"
#include "protocol/message_catalogue.h"
#include "protocol/session_messages.h"
#include "state/client_state.h"
#include "support/lobby/lobby_pair.h"
#include "support/manual_waits.h"
#include "support/qt_printers.h"
#include "support/recording_message_boxes.h"
#include "support/signal_waiter.h"
#include "support/socks_proxy/microsocks.h"
#include "support/socks_proxy/test_socks_proxy.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FreeLoopbackPort;
using test::Microsocks;
using test::ServerPacket;
using test::TestSocksProxy;
using test::WaitUntil;

const QString kLobbyTitle = QStringLiteral("proxy test lobby");

// Wires a client state, game connection and Socks5Connector to a scripted table server on
// loopback, with SOCKS5 chosen as the proxy type; each test starts its own proxy and sets
// ProxyPort before calling ConnectProxy.
class ProxyTest : public testing::Test {
protected:
    // ProxyPort stays unset here because a port is only known once a test's proxy listens. The
    // sequence bytes 0x12, 0x34 set here are what ScriptLogin expects at offsets 260 and 261 of
    // the login the client sends.
    void SetUp() override {
        ASSERT_TRUE(lobbies_.Open(kLobbyTitle));
        ASSERT_TRUE(server.Listen());
        state.connection.ServerHost = QStringLiteral("127.0.0.1");
        state.connection.ServerPort = server.Port();
        state.connection.ProxyType = kProxySocks5;
        state.connection.ProxyHost = QStringLiteral("127.0.0.1");
        state.net.LoginPacket = *BuildLoginPacket(u"alice", u"secret");
        state.net.CurSeqNum = {0x12, 0x34};
    }

    // The server greets first, then wants the login, then sends a second packet.
    void ScriptLogin() {
        server.Append(test::SendStep{first});
        // Each pair is an offset and the byte expected there: the message type at 3, the first
        // letters of alice and secret at 16 and 32, and the CurSeqNum from SetUp at 260 and 261.
        server.Append(
            test::ExpectStep{{{3, MSG_LOGIN}, {16, 'a'}, {32, 's'}, {260, 0x12}, {261, 0x34}}});
        server.Append(test::SendStep{second});
    }

    // Waits for the server's script to end and for the receive ring to hold exactly two packets,
    // then takes them in order; getting first and then second, each whole, shows that neither the
    // proxy's reply nor the race with it cut, shifted or merged the game bytes.
    void ExpectLoggedInWithIntactFraming() {
        ASSERT_TRUE(WaitUntil([&] { return server.IsFinished(); }));
        ASSERT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
        ASSERT_TRUE(WaitUntil([&] { return HeldBytes(state.net.recvRing) == 2 * kPacketSize; }));
        EXPECT_EQ(TakePacket(state.net.recvRing), first);
        EXPECT_EQ(TakePacket(state.net.recvRing), second);
        EXPECT_TRUE(state.net.TunnelReady);
        EXPECT_TRUE(state.net.DataArrived);
        EXPECT_TRUE(state.session.LoginPending);
        EXPECT_TRUE(state.session.LinkCheck);
        // The connector's state stays at the CONNECT step after success, and a refused CONNECT
        // ends there too, so TunnelReady and the opened signal are what tell success apart.
        EXPECT_EQ(connector.ProxyState(), Socks5Connector::kConnectAwaited);
        EXPECT_TRUE(WaitUntil([&] { return lobbies_.Logged(QStringLiteral("post 0x303")) == 1; }));
        EXPECT_EQ(tickers.spy().size(), 1);
        EXPECT_EQ(tickers.spy().value(0).value(0).toString(),
                  QStringLiteral("连接代理服务器成功！"));
        EXPECT_EQ(opened.spy().size(), 1);
        EXPECT_TRUE(boxes.Boxes().isEmpty());
    }

    // Members are built in declaration order, so each comes after those it is handed: lobby_ after
    // lobbies_, the trap after lobby_, the connection after state and trap, and the connector
    // after all of them; reordering them would hand out references to objects not yet built.
    test::LobbyPair lobbies_;
    LobbyLink& lobby_ = lobbies_.link;
    ClientState state;
    test::TableServer server;
    FaultTrap trap{lobby_};
    GameConnection connection{state.net, lobby_, trap};
    test::RecordingMessageBoxes boxes;
    ManualClock clock;
    ManualTimerDriver driver{clock};
    test::ManualWaits waits{driver, clock};
    Socks5Connector connector{state, connection, lobby_, boxes, waits, trap};
    test::SignalWaiter tickers{&connector, &Socks5Connector::TickerLine};
    test::SignalWaiter opened{&connector, &Socks5Connector::TunnelOpened};
    // Two different packets, so taking them back in order proves their order as well as their
    // framing.
    const GamePacket first = ServerPacket(MSG_MARQUEE).Set("seq0", 1);
    const GamePacket second = ServerPacket(MSG_LOGIN_REPLY).Set("result", 1);
};

// method is the SOCKS5 method byte the proxy picks, bound the kind of address it reports in its
// CONNECT reply, and delivery how it writes that reply relative to the server bytes that follow
// it.
struct DeliveryCase {
    const char* label;
    quint8 method;
    TestSocksProxy::BoundAddress bound;
    TestSocksProxy::Delivery delivery;
};

class ThroughTestProxy : public ProxyTest, public testing::WithParamInterface<DeliveryCase> {};

TEST_P(ThroughTestProxy, LogsInWithTheFramingIntact) {
    const DeliveryCase& c = GetParam();
    // The user name is GBK-encoded, so its length byte counts encoded bytes: the two characters
    // take two bytes each, which gives the 0x04 expected below.
    state.connection.ProxyUser = ToGbk(u"玩家");
    state.connection.ProxyPass = "pw!";
    TestSocksProxy proxy({.method = c.method,
                          .user = ToGbk(u"玩家"),
                          .password = "pw!",
                          .bound = c.bound,
                          .delivery = c.delivery});
    ASSERT_TRUE(proxy.Listen());
    state.connection.ProxyPort = proxy.Port();
    ScriptLogin();

    ASSERT_TRUE(connector.ConnectProxy(ConnectionFor::NewSession));
    ExpectLoggedInWithIntactFraming();

    // The greeting is the same in every case: version 5 and two methods, no authentication and
    // user name with password, whichever of them the proxy then chooses.
    EXPECT_EQ(proxy.Greeting(), QByteArray("\x05\x02\x00\x02", 4));
    // With no authentication chosen the client sends no credentials; with method 0x02 it sends
    // version 0x01, the user name's length and bytes, then 0x03 and pw!.
    const QByteArray credentials =
        c.method == 0x02 ? QByteArray("\x01\x04", 2) + ToGbk(u"玩家") + "\x03pw!" : QByteArray();
    EXPECT_EQ(proxy.Credentials(), credentials);
    const quint16 port = server.Port();
    EXPECT_EQ(proxy.ConnectRequest(), QByteArray("\x05\x01\x00\x01\x7f\x00\x00\x01", 8) +
                                          static_cast<char>(port >> 8) +
                                          static_cast<char>(port & 0xFF));
}

using Bound = TestSocksProxy::BoundAddress;
using Delivery = TestSocksProxy::Delivery;

// Each case's label becomes the test's name; IPv6 bound addresses are tried without authentication
// and named ones with it, each both together and split.
INSTANTIATE_TEST_SUITE_P(
    Proxy, ThroughTestProxy,
    testing::Values(DeliveryCase{"NoAuthIpv4Together", 0x00, Bound::Ipv4, Delivery::Together},
                    DeliveryCase{"NoAuthIpv4Split", 0x00, Bound::Ipv4, Delivery::Split},
                    DeliveryCase{"PasswordIpv4Together", 0x02, Bound::Ipv4, Delivery::Together},
                    DeliveryCase{"PasswordIpv4Split", 0x02, Bound::Ipv4, Delivery::Split},
                    DeliveryCase{"Ipv6Together", 0x00, Bound::Ipv6, Delivery::Together},
                    DeliveryCase{"Ipv6Split", 0x00, Bound::Ipv6, Delivery::Split},
                    DeliveryCase{"NameTogether", 0x02, Bound::Name, Delivery::Together},
                    DeliveryCase{"NameSplit", 0x02, Bound::Name, Delivery::Split}),
    [](const auto& info) { return std::string(info.param.label); });

// The server speaks first with some packets in one write, which the proxy passes on in the same
// write as its CONNECT reply: every byte behind the reply is the server's. Ending the client
// (code 0) instead of logging in and framing them fails the test.
class ServerBytesBehindTheReplyDeathTest : public ProxyTest,
                                           public testing::WithParamInterface<int> {
protected:
    // Runs in the death test's child, so each failed step returns false instead of asserting, and
    // the outcome reaches the parent only through the exit code. The server first writes the given
    // number of copies of first in one raw write, then expects the login and sends second, so with
    // 16 copies the ring must end up holding 17 packets: 16 copies of first, then second.
    bool LogsInAndFramesThem(int packets) {
        TestSocksProxy proxy(TestSocksProxy::Options{});
        if (!proxy.Listen())
            return false;
        state.connection.ProxyPort = proxy.Port();
        QByteArray greeting;
        for (int i = 0; i < packets; ++i)
            greeting += QByteArrayView(first.data(), kPacketSize);
        server.Append(test::SendRawStep{greeting});
        server.Append(test::ExpectStep{{{3, MSG_LOGIN}, {16, 'a'}}});
        server.Append(test::SendStep{second});
        if (!connector.ConnectProxy(ConnectionFor::NewSession) ||
            !WaitUntil([&] { return server.IsFinished(); }) || !server.Succeeded() ||
            !WaitUntil(
                [&] { return HeldBytes(state.net.recvRing) == (packets + 1) * kPacketSize; }))
            return false;
        for (int i = 0; i < packets; ++i)
            if (TakePacket(state.net.recvRing) != first)
                return false;
        return TakePacket(state.net.recvRing) == second;
    }
};

TEST_P(ServerBytesBehindTheReplyDeathTest, AreFramedWhateverTheirAmount) {
    // The threadsafe style starts the child as a new run of the test program rather than a bare
    // fork, so the child builds its own fixture, lobby and server.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Neither 0 nor the 1 the child uses for a failed step, so only a full success can match the
    // expected exit code.
    constexpr int kFramed = 7;
    // The lobby program would hold the death test's pipe open past the client's end; without
    // it, the lobby link finds no lobby and its restore ends the client as well.
    EXPECT_EXIT(
        {
            lobbies_.lobby.Stop();
            std::_Exit(LogsInAndFramesThem(GetParam()) ? kFramed : 1);
        },
        testing::ExitedWithCode(kFramed), "");
}

// 4 packets (1088 bytes) and more used to pass the reply buffer's cap.
INSTANTIATE_TEST_SUITE_P(Proxy, ServerBytesBehindTheReplyDeathTest, testing::Values(1, 4, 16));

// box is the message text expected after the Corvana: prefix, and stateAfter is the connector
// state the refusal leaves behind.
struct RefusalCase {
    const char* label;
    TestSocksProxy::Options options;
    const char* box;
    quint8 stateAfter;
};

class ProxyRefusal : public ProxyTest, public testing::WithParamInterface<RefusalCase> {};

// The client offers alice with the password wrong, which only the WrongPassword proxy checks,
// against right. After the box the connection must be closed, with no tunnel, no opened signal and
// nothing in the receive ring.
TEST_P(ProxyRefusal, ShowsItsBoxAndClosesTheSocket) {
    const RefusalCase& c = GetParam();
    state.connection.ProxyUser = "alice";
    state.connection.ProxyPass = "wrong";
    TestSocksProxy proxy(c.options);
    ASSERT_TRUE(proxy.Listen());
    state.connection.ProxyPort = proxy.Port();

    ASSERT_TRUE(connector.ConnectProxy(ConnectionFor::NewSession));
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Boxes().isEmpty(); }));
    EXPECT_EQ(boxes.Boxes(), QStringList{QStringLiteral("Corvana: ") + QString::fromUtf8(c.box)});
    EXPECT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(state.net.TunnelReady);
    EXPECT_EQ(connector.ProxyState(), c.stateAfter);
    EXPECT_EQ(opened.spy().size(), 0);
    EXPECT_EQ(HeldBytes(state.net.recvRing), 0);
}

// One refusal per step of the exchange: method 0xFF at the method step, a rejected password at the
// credentials step, and a nonzero CONNECT reply, 0x05, at the connect step; each leaves the
// connector at that step's state.
INSTANTIATE_TEST_SUITE_P(
    Proxy, ProxyRefusal,
    testing::Values(RefusalCase{"NoAcceptableMethod",
                                {.method = 0xFF, .user = {}, .password = {}},
                                "请求代理失败！",
                                Socks5Connector::kMethodAwaited},
                    RefusalCase{"WrongPassword",
                                {.method = 0x02, .user = "alice", .password = "right"},
                                "代理服务器用户验证失败！",
                                Socks5Connector::kCredentialsAwaited},
                    RefusalCase{"ConnectRefused",
                                {.method = 0x00, .user = {}, .password = {}, .connectReply = 0x05},
                                "通过代理连接主站失败！",
                                Socks5Connector::kConnectAwaited}),
    [](const auto& info) { return std::string(info.param.label); });

// Nothing is expected to listen on this port, so ConnectProxy fails before any exchange and
// returns false itself, setting no login flags and showing no box.
TEST_F(ProxyTest, AProxyThatCannotBeReachedGivesUpWithoutABox) {
    state.connection.ProxyPort = FreeLoopbackPort();
    EXPECT_FALSE(connector.ConnectProxy(ConnectionFor::NewSession));
    EXPECT_FALSE(state.session.LoginPending);
    EXPECT_FALSE(state.session.LinkCheck);
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

// A reset that runs while the proxy's connection opens (a lobby request that leaves and then
// connects again) owns the socket from then on: the old attempt neither greets whatever the
// socket now reaches nor closes it.
TEST_F(ProxyTest, AResetDuringTheWaitForTheProxyLeavesTheSocketToIt) {
    state.connection.ProxyPort = FreeLoopbackPort();
    QTcpServer newPeer;
    ASSERT_TRUE(newPeer.listen(QHostAddress::LocalHost));
    // Runs inside the connector's wait for the proxy connection: the new Epoch marks the session
    // as reset and the socket is reconnected to newPeer, so ConnectProxy has to give up without
    // writing to or closing the socket.
    waits.DuringNextWait([&] {
        ++state.session.Epoch;
        connection.Socket().abort();
        connection.Socket().connectToHost(QHostAddress::LocalHost, newPeer.serverPort());
    });
    EXPECT_FALSE(connector.ConnectProxy(ConnectionFor::NewSession));
    // kNothingSent shows the greeting was never written.
    EXPECT_EQ(connector.ProxyState(), Socks5Connector::kNothingSent);
    EXPECT_FALSE(state.session.LoginPending);
    ASSERT_TRUE(WaitUntil([&] { return newPeer.hasPendingConnections(); }));
    QTcpSocket* peer = newPeer.nextPendingConnection();
    EXPECT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    // The predicate is never true, so this only gives a stray greeting 50 ms to arrive before
    // checking that the new peer received nothing.
    WaitUntil([] { return false; }, 50);
    EXPECT_EQ(peer->bytesAvailable(), 0) << "no greeting went to the new peer";
}

class ThroughMicrosocks : public ProxyTest, public testing::WithParamInterface<bool> {};

// The same login through microsocks, with and without a user name and password; the client's
// credentials are set only when the proxy was started to demand them.
TEST_P(ThroughMicrosocks, LogsInWithTheFramingIntact) {
    const bool withPassword = GetParam();
    Microsocks proxy;
    ASSERT_TRUE(proxy.Start(withPassword
                                ? QStringList{QStringLiteral("-u"), QStringLiteral("carol"),
                                              QStringLiteral("-P"), QStringLiteral("s3cret")}
                                : QStringList{}))
        << "microsocks is missing (scripts/packages lists it)";
    if (withPassword) {
        state.connection.ProxyUser = "carol";
        state.connection.ProxyPass = "s3cret";
    }
    state.connection.ProxyPort = proxy.Port();
    ScriptLogin();
    ASSERT_TRUE(connector.ConnectProxy(ConnectionFor::NewSession));
    ExpectLoggedInWithIntactFraming();
}

// A real proxy's refusal of a password must give the same box as the test proxy's WrongPassword
// case.
TEST_F(ProxyTest, MicrosocksRefusesWrongCredentialsWithItsBox) {
    Microsocks proxy;
    ASSERT_TRUE(proxy.Start({QStringLiteral("-u"), QStringLiteral("carol"), QStringLiteral("-P"),
                             QStringLiteral("s3cret")}));
    state.connection.ProxyUser = "carol";
    state.connection.ProxyPass = "guess";
    state.connection.ProxyPort = proxy.Port();
    ASSERT_TRUE(connector.ConnectProxy(ConnectionFor::NewSession));
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Boxes().isEmpty(); }));
    EXPECT_EQ(boxes.Boxes(), QStringList{QStringLiteral("Corvana: 代理服务器用户验证失败！")});
    EXPECT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));
}

// The bool parameter names the two runs WithPassword and WithoutPassword.
INSTANTIATE_TEST_SUITE_P(Proxy, ThroughMicrosocks, testing::Bool(), [](const auto& info) {
    return info.param ? "WithPassword" : "WithoutPassword";
});

} // namespace
} // namespace corvana
