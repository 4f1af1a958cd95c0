// Connecting again: at the lobby's request and by the reconnection cycle after a lost
// connection, directly and through a real SOCKS5 server (microsocks); the reconnect message's
// fields as the table server checks them, the server's answer, the cycle giving up, and the
// lobby's request while the link is down, which resumes the hand when the seat is held.
#include "protocol/message_catalogue.h"
#include "protocol/play_message.h"
#include "protocol/send_msg.h"
#include "session/session_fixture.h"
#include "support/socks_proxy/held_back_relay.h"
#include "support/socks_proxy/microsocks.h"
#include "support/socks_proxy/test_socks_proxy.h"
#include "support/stalled_port.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/login_script.h"
#include "support/table_server/settlement_records.h"

#include <algorithm>
#include <utility>

namespace corvana {
namespace {

using test::WaitUntil;

class ReconnectFixture : public test::SessionFixture {
protected:
    ReconnectFixture() {
        QObject::connect(&connection.Socket(), &QAbstractSocket::stateChanged, &counting,
                         [this](QAbstractSocket::SocketState now) {
                             connectsStarted += now == QAbstractSocket::ConnectingState;
                         });
    }

    // Through the proxy, the connections from now on go through microsocks.
    void ChooseRoute(bool throughProxy) {
        if (!throughProxy)
            return;
        ASSERT_TRUE(socks.Start({})) << "microsocks is missing (scripts/packages lists it)";
        state.connection.ProxyType = kProxySocks5;
        state.connection.ProxyHost = QStringLiteral("127.0.0.1");
        state.connection.ProxyPort = socks.Port();
    }

    bool ServerDone() {
        return TickUntil([&] { return server.IsFinished(); });
    }

    void ExpectServerSucceeded() {
        ASSERT_TRUE(ServerDone());
        EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
    }

    // The cycle's first attempt, with nothing listening at firstHop (the server's port or the
    // proxy's) for it: from then on the login packet is the reconnect message.
    void AttemptFindingNoServer(quint16& firstHop) {
        const quint16 port = firstHop;
        firstHop = test::FreeLoopbackPort();
        driver.Advance(frmReconnect::kAttemptMs);
        ASSERT_EQ(reconnection.Controller()->ReconnectCount, 1);
        ASSERT_TRUE(WaitUntil(
            [&] { return connection.Socket().state() == QAbstractSocket::UnconnectedState; }));
        ASSERT_EQ(MessageType(state.net.LoginPacket), MSG_RECONNECT);
        firstHop = port;
    }

    // A keep-alive that came due, then passes of the hand up to count packets, queued and not
    // sent yet.
    void QueueKeptPackets(int count) {
        pump.TimerKeepAlive_Timer();
        for (int n = 1; n < count; ++n) {
            GamePacket pass = BuildPassPacket(state.seats[0].SeatMask);
            SendMsg(state.net, pass, state.seats[0].UserName);
        }
        ASSERT_EQ(HeldBytes(state.net.sendRing), count * kPacketSize);
    }

    // The packets the server received after the first ones.
    std::vector<GamePacket> ReceivedSince(size_t first) const {
        const std::vector<GamePacket>& all = server.Received();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }

    // The port the cycle's attempts reach first: the server's, or the proxy's.
    quint16& FirstHop(bool throughProxy) {
        return throughProxy ? state.connection.ProxyPort : state.connection.ServerPort;
    }

    // The server plays script, which begins by dropping the link; the link check hands over to
    // the reconnection cycle, which starts counting to its first attempt.
    void DropTheLink(test::TableScript script) {
        for (test::ScriptStep& step : script)
            server.Append(std::move(step));
        ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));
        Tick(2);
        ASSERT_NE(reconnection.Controller(), nullptr);
        driver.Advance(frmReconnect::kStartMs);
    }

    // The cycle's clock moves tick by tick until the cycle starts its next attempt: at most an
    // attempt's bound.
    void AdvanceToTheNextAttempt() {
        const int before = connectsStarted;
        for (int tick = 0; tick <= Reconnection::kProxyAttemptMs / frmReconnect::kAttemptMs &&
                           connectsStarted == before;
             ++tick)
            driver.Advance(frmReconnect::kAttemptMs);
        ASSERT_GT(connectsStarted, before) << "the cycle made no attempt";
    }

    test::Microsocks socks;
    int connectsStarted = 0; // connections the client began to open
    QObject counting;        // ends the count before the client's socket goes
};

class ReconnectTest : public ReconnectFixture, public testing::WithParamInterface<bool> {
protected:
    bool ThroughProxy() const { return GetParam(); }
    void ChooseRoute() { ReconnectFixture::ChooseRoute(ThroughProxy()); }
};

std::string RouteName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "ThroughSocks5" : "Direct";
}

TEST_P(ReconnectTest, TheLobbysRequestLogsInAgainAfterALeave) {
    ChooseRoute();
    SitDown();
    FromLobby(WM_LOBBY_IDLE);
    ASSERT_TRUE(WaitUntil([&] { return !server.Received().empty(); }));
    ASSERT_FALSE(connection.IsConnected());
    form.Time_Img.setVisible(true);
    form.Number.setVisible(true);

    server.Append(test::ExpectStep{{{kTypeByte, MSG_SEAT_STATUS}}}); // the leave
    server.Append(test::ExpectStep{{{kTypeByte, MSG_LOGIN}, {16, 'a'}}});
    FromLobby(WM_LOBBY_RECONNECT);
    ExpectServerSucceeded();
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_TRUE(state.session.LoginPending);
    EXPECT_TRUE(state.session.LinkCheck);
    EXPECT_TRUE(state.net.TunnelReady);
    EXPECT_TRUE(form.TimerBong.Enabled());
    EXPECT_FALSE(state.table.AnNiuBlocked[kStartButton]);
    EXPECT_FALSE(form.Time_Img.isVisible());
    EXPECT_FALSE(form.Number.isVisible());
    // The direct login goes out from the pump's login step, which tells the lobby first;
    // through the proxy the lobby hears of the open tunnel instead.
    EXPECT_GE(LobbyPosts(ThroughProxy() ? WM_LOBBY_QUERY : WM_LOBBY_RECONNECT), 1);
}

TEST_P(ReconnectTest, TheLobbysRequestWhileConnectedLogsInOnANewConnection) {
    ChooseRoute();
    SitDown();
    server.Append(test::ExpectStep{{{kTypeByte, MSG_LOGIN}}});
    FromLobby(WM_LOBBY_RECONNECT);
    ExpectServerSucceeded();
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_TRUE(connection.IsConnected());
}

TEST_P(ReconnectTest, ALostConnectionIsRepairedWithTheReconnectMessage) {
    ChooseRoute();
    SitDown();
    state.net.CurSeqNum = {0x21, 0x43};
    state.net.HandId = 384; // goes out as 80 01 00 00
    for (test::ScriptStep& step : test::DropAndReconnectScript({0x21, 0x43}, 384))
        server.Append(std::move(step));
    ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));

    Tick(2); // the link check hands over
    ASSERT_NE(reconnection.Controller(), nullptr);
    EXPECT_FALSE(state.session.SessionReady);
    EXPECT_FALSE(state.session.LinkCheck);
    driver.Advance(frmReconnect::kStartMs);
    EXPECT_TRUE(reconnection.Controller()->TimerCount.Enabled());
    driver.Advance(frmReconnect::kAttemptMs); // the first attempt
    EXPECT_EQ(reconnection.Controller()->ReconnectCount, 1);
    EXPECT_EQ(form.Sysmsg[0].item(0)->text(), QStringLiteral("正在重新连接服务器..."));

    ExpectServerSucceeded();
    ASSERT_TRUE(TickUntil([&] { return state.session.SessionReady; }));
    EXPECT_EQ(form.Sysmsg[0].item(0)->text(), QStringLiteral("正在重连服务器，请等待...！"));
    EXPECT_TRUE(state.session.LoggedIn);
    EXPECT_EQ(MessageType(state.net.LoginPacket), MSG_RECONNECT); // for the rest of the run

    // The next attempt tick finds the connection open and ends the cycle.
    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(reconnection.Controller(), nullptr);
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Session, ReconnectTest, testing::Bool(), RouteName);

// What a new connection finds in the rings. Half a packet the old one left never stays: it would
// frame the new server's packets behind it (and the login step waits for an empty receive ring).
// A new session starts with both rings empty, as a packet queued for the old table is not the new
// server's business; a reconnection keeps the packets received whole.
class NewConnectionRings : public ReconnectTest {
protected:
    // Half a packet from the server of the moment, held in the receive ring behind the held
    // bytes before it.
    void ReceiveHalfAPacket(qint32 before = 0) {
        server.Append(test::SendRawStep{QByteArray(kPacketSize / 2, '\x07')});
        ASSERT_TRUE(
            WaitUntil([&] { return HeldBytes(state.net.recvRing) == before + kPacketSize / 2; }));
    }

    QString FirstTickerLine() const {
        const KitListBox& line = form.Sysmsg[0];
        return line.count() > 0 ? line.item(0)->text() : QString();
    }

    void Seat(int seat, const QString& name) {
        state.seats[seat].SeatMask = static_cast<quint8>(1 << seat);
        state.seats[seat].UserName = name;
        state.seats[seat].UserId = name.toLatin1();
    }

    // packet with the sequence bytes 0 and seq.
    static GamePacket Sequenced(GamePacket packet, quint8 seq) {
        packet[kSeqNumByte] = 0;
        packet[kSeqNumByte + 1] = seq;
        return packet;
    }
};

TEST_P(NewConnectionRings, ALinkCutInsideAPacketIsRepairedAndTheNewPacketsAreDispatched) {
    ChooseRoute();
    SitDown();
    ReceiveHalfAPacket();
    ASSERT_NO_FATAL_FAILURE(DropTheLink(test::DropAndReconnectScript(state.net.CurSeqNum, 0)));
    driver.Advance(frmReconnect::kAttemptMs);

    ExpectServerSucceeded(); // the reconnect message went out
    EXPECT_TRUE(TickUntil([&] { return state.session.SessionReady; }))
        << "the reconnect reply was never dispatched";
    EXPECT_EQ(FirstTickerLine(), QStringLiteral("正在重连服务器，请等待...！"));
    EXPECT_EQ(HeldBytes(state.net.recvRing), 0);
}

// A reconnection carries its session on. A settlement's first record and two players' leaving
// that it holds back are in the receive ring when the link drops, half a packet behind them; the
// rest of the settlement comes over the new connection, after the reconnect reply. On both
// routes the reconnection keeps the whole packets and drops only the half one; the reconnect
// message names the last leaving (the ring keeps the two, and a server resending from the
// record would send them again); the reconnect reply ends the hold, so the two are handled in
// order before it and before the rest of the settlement, which still builds the sheet and leaves
// their seats empty. Only the direct route sends the reconnect message from the pump's login
// step, which must not wait for the leavings held; through the proxy it leaves as the tunnel
// opens, whatever the ring holds.
TEST_P(NewConnectionRings, AReconnectionKeepsThePacketsReceivedWholeAndDropsTheCutOne) {
    ChooseRoute();
    SitDown();
    const std::array<GamePacket, 4> settlement = test::SettlementRecords(test::ScoreHand({}));
    server.Append(test::SendStep{Sequenced(settlement[0], 1)});
    const std::array<std::pair<int, QString>, 2> leaving{
        {{1, QStringLiteral("bob")}, {2, QStringLiteral("carol")}}};
    for (const auto& [seat, name] : leaving) {
        Seat(seat, name);
        server.Append(test::SendStep{Sequenced(
            test::ServerPacket(MSG_PLAYER_LEFT).Set("name", name), static_cast<quint8>(seat + 1))});
    }
    ReceiveHalfAPacket(3 * kPacketSize);
    const qint32 heldBack = 2 * kPacketSize + kPacketSize / 2;
    ASSERT_TRUE(TickUntil([&] { return HeldBytes(state.net.recvRing) == heldBack; }));
    ASSERT_TRUE(state.hand.SettleHold) << "the settlement did not begin";
    Tick(4);
    ASSERT_EQ(HeldBytes(state.net.recvRing), heldBack)
        << "the settlement did not hold the leaving back";

    test::TableScript script = test::DropAndReconnectScript({0, 3}, state.net.HandId);
    for (size_t record = 1; record < settlement.size(); ++record)
        script.emplace_back(test::SendStep{settlement[record]});
    ASSERT_NO_FATAL_FAILURE(DropTheLink(std::move(script)));
    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(HeldBytes(state.net.recvRing), 2 * kPacketSize);

    ExpectServerSucceeded(); // the reconnect message went out, and the settlement's rest came
    const auto gone = [&] {
        return std::all_of(leaving.begin(), leaving.end(), [&](const auto& player) {
            return state.seats[player.first].UserName.isEmpty();
        });
    };
    EXPECT_TRUE(TickUntil(gone)) << "a player who left is still seated";
    EXPECT_EQ(state.hand.CurJuNum, 0) << "the leavings waited past the reconnect reply";
    EXPECT_TRUE(TickUntil([&] { return state.hand.CurJuNum == 1; })) << "no sheet";
    EXPECT_FALSE(state.hand.SettleHold);
    EXPECT_EQ(HeldBytes(state.net.recvRing), 0);
    for (const auto& [seat, name] : leaving)
        EXPECT_EQ(form.Cash[seat].Caption(), QString())
            << "the sheet wrote coins on the seat " << name.toStdString() << " left";
}

// Record 1 of a settlement (sequence 1), a player's leaving it holds back (2) and records 2 to 4
// (3 to 5), which go past the leaving and end the hold, so the leaving is handled last. The
// reconnect message after a cut names 5, the last to arrive, not the leaving's 2: a server that
// resends from there does not send the settlement again.
TEST_P(NewConnectionRings, TheReconnectMessageNamesTheLastPacketToArrive) {
    ChooseRoute();
    SitDown();
    Seat(1, QStringLiteral("bob"));
    const std::array<GamePacket, 4> settlement = test::SettlementRecords(test::ScoreHand({}));
    server.Append(test::SendStep{Sequenced(settlement[0], 1)});
    server.Append(test::SendStep{
        Sequenced(test::ServerPacket(MSG_PLAYER_LEFT).Set("name", QStringLiteral("bob")), 2)});
    for (quint8 record = 1; record < settlement.size(); ++record)
        server.Append(test::SendStep{Sequenced(settlement[record], record + 2)});
    ASSERT_TRUE(TickUntil([&] { return state.seats[1].UserName.isEmpty(); }))
        << "the player who left is still seated";
    ASSERT_EQ(state.hand.CurJuNum, 1) << "the leaving was handled before the sheet";
    ASSERT_EQ(HeldBytes(state.net.recvRing), 0);

    ASSERT_NO_FATAL_FAILURE(DropTheLink(test::DropAndReconnectScript({0, 5}, state.net.HandId)));
    driver.Advance(frmReconnect::kAttemptMs);
    ExpectServerSucceeded();
}

TEST_P(NewConnectionRings, TheLobbysConnectAgainLogsInFirstAndTheReplyIsDispatched) {
    ChooseRoute();
    SitDown();
    ReceiveHalfAPacket();
    ASSERT_NO_FATAL_FAILURE(QueueKeptPackets(2));
    const size_t before = server.Received().size();
    server.Append(test::ExpectStep{{{kTypeByte, MSG_LOGIN}}});
    server.Append(test::SendStep{test::LoginReplyPacket()});
    FromLobby(WM_LOBBY_RECONNECT);
    ExpectServerSucceeded();
    EXPECT_TRUE(TickUntil([&] { return FirstTickerLine() == QStringLiteral("连接服务器成功！"); }))
        << "the login reply was never dispatched";
    Tick(20);
    for (const GamePacket& packet : ReceivedSince(before))
        EXPECT_NE(MessageType(packet), MSG_PLAY) << "the old hand's pass reached the new server";
}

INSTANTIATE_TEST_SUITE_P(Session, NewConnectionRings, testing::Bool(), RouteName);

// The lobby's "connect again" while the link is down and the player still holds his seat, before
// the cycle's first attempt, after one that found no server or while one waits for the proxy:
// it is an attempt of the reconnection, made now in place of the cycle's next one. The server
// hears the reconnect message for the hand, the table with the hand and its clock stays on show
// meanwhile, and the cycle's next tick finds the connection open and ends the cycle, as after
// any attempt that connected. An accepted reconnection carries the hand on; a refused one ends
// the program as every refused reconnection does.
enum class Attempt { None, FoundNoServer, WaitsForTheProxy };

struct ResumeCase {
    const char* label;
    bool throughProxy;
    Attempt attempt; // what the cycle did before the lobby's request
    bool accepted;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.label;
}

class ConnectAgainWithTheSeatHeld : public ReconnectFixture,
                                    public testing::WithParamInterface<ResumeCase> {
protected:
    // The player's own calling turn: his cards, the calling buttons and the clock on show.
    void DealToOwnCall() {
        for (const GamePacket& packet : test::HandGame(state.seats[0].SeatMask, 3).Start())
            server.Append(test::SendStep{packet});
        ASSERT_TRUE(TickUntil([&] { return form.Img_3[1].isVisible(); })) << "no calling turn";
    }

    void ExpectTheHandOnShow() {
        EXPECT_FALSE(form.isMinimized());
        EXPECT_NE(state.seats[0].SeatMask, 0);
        EXPECT_TRUE(state.hand.GameRunning);
        EXPECT_EQ(state.seats[0].CardCount, kHandSize);
        EXPECT_TRUE(form.cardImage0[0].isVisible()) << "no cards";
        EXPECT_TRUE(form.Img_3[1].isVisible()) << "no calling turn";
        EXPECT_TRUE(form.Time_Img.isVisible()) << "no clock";
    }

    quint16& FirstHop() { return ReconnectFixture::FirstHop(GetParam().throughProxy); }
};

TEST_P(ConnectAgainWithTheSeatHeld, ResumesTheHand) {
    const ResumeCase& c = GetParam();
    ChooseRoute(c.throughProxy);
    SitDown();
    ASSERT_NO_FATAL_FAILURE(DealToOwnCall());
    state.net.CurSeqNum = {0x21, 0x43};
    test::TableScript script = test::DropAndReconnectScript(state.net.CurSeqNum, state.net.HandId);
    script.pop_back(); // the answer comes below
    ASSERT_NO_FATAL_FAILURE(DropTheLink(std::move(script)));

    switch (c.attempt) {
    case Attempt::None:
        FromLobby(WM_LOBBY_RECONNECT);
        break;
    case Attempt::FoundNoServer:
        ASSERT_NO_FATAL_FAILURE(AttemptFindingNoServer(FirstHop()));
        FromLobby(WM_LOBBY_RECONNECT);
        break;
    case Attempt::WaitsForTheProxy:
        waits.DuringNextWait([this] { FromLobby(WM_LOBBY_RECONNECT); });
        driver.Advance(frmReconnect::kAttemptMs);
        ASSERT_FALSE(waits.HookPending()) << "the attempt did not wait for the proxy";
        break;
    }
    ASSERT_TRUE(ServerDone());
    ASSERT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
    ExpectTheHandOnShow();

    if (!c.accepted) {
        lobbies.lobby.Stop(); // restoring a lobby that is gone ends the program at once
        const GamePacket refused = test::ServerPacket(MSG_RECONNECT_REPLY).Set("result", 2);
        EXPECT_EXIT(
            {
                server.Append(test::SendStep{refused});
                TickUntil([] { return false; }, 20);
                std::exit(1); // not reached when the program ends
            },
            testing::ExitedWithCode(0), "message box Corvana: 重连服务器失败，退出后请重新入座！");
        return;
    }
    server.Append(test::SendStep{test::ReconnectReplyPacket()});
    ASSERT_TRUE(TickUntil([&] { return state.session.SessionReady; }));
    ExpectTheHandOnShow();
    EXPECT_TRUE(state.session.LoggedIn);
    driver.Advance(3 * frmReconnect::kAttemptMs);
    EXPECT_EQ(server.Connections(), 2) << "another attempt was made";
    EXPECT_EQ(reconnection.Controller(), nullptr) << "the cycle goes on";
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Session, ConnectAgainWithTheSeatHeld,
    testing::Values(
        ResumeCase{"DirectBeforeTheFirstAttemptAccepted", false, Attempt::None, true},
        ResumeCase{"DirectBeforeTheFirstAttemptRefused", false, Attempt::None, false},
        ResumeCase{"DirectAfterAFailedAttemptAccepted", false, Attempt::FoundNoServer, true},
        ResumeCase{"DirectAfterAFailedAttemptRefused", false, Attempt::FoundNoServer, false},
        ResumeCase{"ThroughSocks5AfterAFailedAttemptAccepted", true, Attempt::FoundNoServer, true},
        ResumeCase{"ThroughSocks5WhileAnAttemptWaitsForTheProxy", true, Attempt::WaitsForTheProxy,
                   true}),
    [](const auto& info) { return std::string(info.param.label); });

// When the lobby's attempt finds nothing (the server's port, or the proxy's, refuses, likely in
// the very outage that dropped the link), the cycle goes on as before: the lobby's attempt counts
// as one of its own, and the cycle's next one reconnects once the server is back.
TEST_P(ReconnectTest, TheCycleGoesOnWhenTheLobbysAttemptFindsNoServer) {
    ChooseRoute();
    SitDown();
    ASSERT_NO_FATAL_FAILURE(DropTheLink(test::DropAndReconnectScript(state.net.CurSeqNum, 0)));
    quint16& firstHop = FirstHop(ThroughProxy());
    const quint16 port = std::exchange(firstHop, test::FreeLoopbackPort());
    FromLobby(WM_LOBBY_RECONNECT);
    ASSERT_TRUE(WaitUntil(
        [&] { return connection.Socket().state() == QAbstractSocket::UnconnectedState; }));
    ASSERT_NE(reconnection.Controller(), nullptr) << "the lobby's attempt ended the cycle";
    EXPECT_EQ(reconnection.Controller()->ReconnectCount, 1);

    firstHop = port; // the server is back
    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(reconnection.Controller()->ReconnectCount, 2);
    ExpectServerSucceeded();
    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(reconnection.Controller(), nullptr) << "the cycle did not end once it connected";
}

// A proxy that has hung: it takes the connection and never answers, or never takes it (its own
// connection then ends at the client's limit for it). An attempt counts as connected only once
// the tunnel behind the proxy is open, so the cycle's attempts go on, one at a time, each dropped
// once its bound has run out, until the proxy answers again; then the reconnect message reaches
// the server and the cycle ends. When the lobby's attempt comes right after the cut, before the
// link check has noticed it, the link check does not take the proxy's connection without a tunnel
// for a live link: it hands over to the cycle.
enum class Hung { TakesAndNeverAnswers, NeverTakes };

struct HungProxyCase {
    const char* label;
    Hung hung;
    bool lobbysAttemptFirst;
    int attempts; // of the cycle while the proxy hangs
    int everyMs;  // of the cycle's clock from one attempt to the next
};

void PrintTo(const HungProxyCase& c, std::ostream* os) {
    *os << c.label;
}

class HungProxy : public ReconnectFixture, public testing::WithParamInterface<HungProxyCase> {
protected:
    quint16 HungPort(Hung hung) {
        if (hung == Hung::NeverTakes)
            return stalled.Port();
        return silent.Listen() ? silent.Port() : 0;
    }

    test::TestSocksProxy silent{test::TestSocksProxy::Hung()};
    test::StalledPort stalled;
};

TEST_P(HungProxy, TheCycleGoesOnUntilTheTunnelOpens) {
    const HungProxyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseRoute(true));
    const quint16 working = state.connection.ProxyPort;
    SitDown();
    state.connection.ProxyPort = HungPort(c.hung);
    ASSERT_NE(state.connection.ProxyPort, 0);
    const int connectsBefore = connectsStarted;
    test::TableScript script = test::DropAndReconnectScript(state.net.CurSeqNum, state.net.HandId);
    if (c.lobbysAttemptFirst) {
        for (test::ScriptStep& step : script)
            server.Append(std::move(step));
        ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));
        FromLobby(WM_LOBBY_RECONNECT);
        ASSERT_EQ(connectsStarted - connectsBefore, 1) << "the lobby's request made no attempt";
        Tick(2);
        ASSERT_NE(reconnection.Controller(), nullptr)
            << "the link check took the proxy's connection for a live link";
        driver.Advance(frmReconnect::kStartMs);
    } else {
        ASSERT_NO_FATAL_FAILURE(DropTheLink(std::move(script)));
    }
    const int before = connectsStarted;
    for (int attempt = 1; attempt <= c.attempts; ++attempt)
        driver.Advance(c.everyMs);
    ASSERT_NE(reconnection.Controller(), nullptr) << "the cycle ended without a game connection";
    EXPECT_EQ(reconnection.Controller()->ReconnectCount, c.attempts);
    EXPECT_EQ(connectsStarted - before, c.attempts) << "attempts were not made one at a time";
    EXPECT_EQ(waits.DeepestNesting(), 1) << "an attempt started inside another one's wait";
    if (c.hung == Hung::TakesAndNeverAnswers) {
        EXPECT_EQ(silent.Connections(), connectsStarted - connectsBefore);
    }

    state.connection.ProxyPort = working; // the proxy answers again
    ASSERT_NO_FATAL_FAILURE(AdvanceToTheNextAttempt());
    EXPECT_TRUE(WaitUntil([&] { return connection.GameLinkOpen(); })) << "no tunnel";
    ExpectServerSucceeded(); // the reconnect message went out, and the reply came
    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(reconnection.Controller(), nullptr) << "the cycle did not end once it connected";
}

INSTANTIATE_TEST_SUITE_P(
    Session, HungProxy,
    testing::Values(HungProxyCase{"TakesAndNeverAnswersEachAttemptEndsAtItsBound",
                                  Hung::TakesAndNeverAnswers, false, 4,
                                  Reconnection::kProxyAttemptMs},
                    HungProxyCase{"TakesAndNeverAnswersAfterTheLobbysAttempt",
                                  Hung::TakesAndNeverAnswers, true, 4,
                                  Reconnection::kProxyAttemptMs},
                    HungProxyCase{"NeverTakesEachAttemptEndsAtItsLimit", Hung::NeverTakes, false, 2,
                                  frmReconnect::kAttemptMs}),
    [](const auto& info) { return std::string(info.param.label); });

// A proxy whose tunnel opens only after several of the cycle's intervals (a real microsocks behind
// a relay that holds its answers back until the connection is that old): the attempt runs its
// handshake to its own bound while the cycle's ticks pass, and the reconnection gets through on
// that one connection. The lobby's "connect again" during the handshake is that attempt: it
// neither cuts the handshake nor counts as another attempt.
struct SlowProxyCase {
    const char* label;
    int holdMs;       // how old the connection is when the tunnel opens
    int lobbyAskAtMs; // when the lobby asks to connect again, from the attempt; 0: never
};

void PrintTo(const SlowProxyCase& c, std::ostream* os) {
    *os << c.label;
}

class SlowProxy : public ReconnectFixture, public testing::WithParamInterface<SlowProxyCase> {};

TEST_P(SlowProxy, TheReconnectionGetsThroughItsTunnel) {
    const SlowProxyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseRoute(true));
    test::HeldBackRelay relay(socks.Port(), c.holdMs, driver);
    ASSERT_TRUE(relay.Listen());
    state.connection.ProxyPort = relay.Port();
    SitDown();
    ASSERT_NO_FATAL_FAILURE(
        DropTheLink(test::DropAndReconnectScript(state.net.CurSeqNum, state.net.HandId)));

    driver.Advance(frmReconnect::kAttemptMs);
    const qint64 attemptAt = clock.NowMs();
    ASSERT_TRUE(WaitUntil([&] { return relay.Connections() == 1; })) << "no attempt";
    bool lobbyAsked = c.lobbyAskAtMs == 0;
    while (clock.NowMs() < attemptAt + c.holdMs + frmReconnect::kAttemptMs) {
        driver.Advance(frmReconnect::kAttemptMs);
        QCoreApplication::processEvents();
        if (!lobbyAsked && clock.NowMs() >= attemptAt + c.lobbyAskAtMs) {
            FromLobby(WM_LOBBY_RECONNECT);
            lobbyAsked = true;
        }
    }
    EXPECT_TRUE(WaitUntil([&] { return server.IsFinished(); }))
        << "no reconnect message through the tunnel";
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
    EXPECT_EQ(relay.Connections(), 1) << "the attempt was cut before its tunnel opened";
    ASSERT_NE(reconnection.Controller(), nullptr);
    EXPECT_EQ(reconnection.Controller()->ReconnectCount, 1);
    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(reconnection.Controller(), nullptr) << "the cycle did not end once it connected";
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Session, SlowProxy,
                         testing::Values(SlowProxyCase{"TunnelAfter4s", 4000, 0},
                                         SlowProxyCase{"TunnelAfter20s", 20000, 0},
                                         SlowProxyCase{"TunnelAfter20sTheLobbyAsksMeanwhile", 20000,
                                                       9000}),
                         [](const auto& info) { return std::string(info.param.label); });

// The proxy refuses every attempt while the game server is down: a proxy of the tests that
// refuses the CONNECT and keeps the connection, one that answers the greeting with a web page,
// and a real microsocks, which refuses and closes. The player leaves the first refusal's box up.
// Each refusal closes its attempt's connection at once and shows no other box; the box holds no
// attempt up, so once the proxy relays again, the cycle's next attempt brings the session back
// with the box still up; closing it afterwards leaves the session as it is.
enum class Refusal { RefusesTheConnect, AnswersAWebPage, MicrosocksRefusesAndCloses };

struct RefusalCase {
    const char* label;
    Refusal refusal;
    const char* box;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.label;
}

class ProxyRefusesDuringAnOutage : public ReconnectFixture,
                                   public testing::WithParamInterface<RefusalCase> {
protected:
    void StartTheOutage() {
        test::TestSocksProxy::Options refusing;
        switch (GetParam().refusal) {
        case Refusal::RefusesTheConnect:
            refusing.connectReply = 0x05; // connection refused
            break;
        case Refusal::AnswersAWebPage:
            refusing.greetingAnswer = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
            break;
        case Refusal::MicrosocksRefusesAndCloses:
            serverPort = std::exchange(state.connection.ServerPort, test::FreeLoopbackPort());
            return;
        }
        proxy.SetOptions(refusing);
    }

    void EndTheOutage() {
        if (GetParam().refusal == Refusal::MicrosocksRefusesAndCloses)
            state.connection.ServerPort = serverPort;
        else
            proxy.SetOptions({});
    }

    test::TestSocksProxy proxy{{}};
    quint16 serverPort = 0;
};

TEST_P(ProxyRefusesDuringAnOutage, TheSessionComesBackWithTheBoxStillUp) {
    const RefusalCase& c = GetParam();
    if (c.refusal == Refusal::MicrosocksRefusesAndCloses) {
        ASSERT_NO_FATAL_FAILURE(ChooseRoute(true));
    } else {
        ASSERT_TRUE(proxy.Listen());
        state.connection.ProxyType = kProxySocks5;
        state.connection.ProxyHost = QStringLiteral("127.0.0.1");
        state.connection.ProxyPort = proxy.Port();
    }
    SitDown();
    // A box that waited would stay up until the session is back.
    boxes.LeaveUp(
        waits, [&] { return server.IsFinished(); }, 4 * Reconnection::kProxyAttemptMs);
    ASSERT_NO_FATAL_FAILURE(
        DropTheLink(test::DropAndReconnectScript(state.net.CurSeqNum, state.net.HandId)));
    StartTheOutage();

    constexpr int kRefused = 3;
    for (int attempt = 1; attempt <= kRefused; ++attempt) {
        ASSERT_NO_FATAL_FAILURE(AdvanceToTheNextAttempt());
        ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnected() && !boxes.Boxes().empty(); }))
            << "attempt " << attempt << " was not refused";
    }
    ASSERT_NE(reconnection.Controller(), nullptr);
    const qint16 attemptsInTheOutage = reconnection.Controller()->ReconnectCount;

    EndTheOutage();
    ASSERT_NO_FATAL_FAILURE(AdvanceToTheNextAttempt());
    EXPECT_TRUE(WaitUntil([&] { return server.IsFinished(); })) << "the session is not back";
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
    EXPECT_EQ(reconnection.Controller()->ReconnectCount, attemptsInTheOutage + 1)
        << "the session came back later than the first attempt after the return";
    EXPECT_EQ(boxes.Up(), 1) << "the box was closed before the session came back";
    EXPECT_EQ(boxes.Boxes(), QStringList{QStringLiteral("Corvana: ") + QString::fromUtf8(c.box)});

    boxes.CloseOpenBoxes();
    EXPECT_TRUE(TickUntil([&] { return state.session.SessionReady; }));
    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(reconnection.Controller(), nullptr) << "the cycle did not end once it connected";
    EXPECT_TRUE(connection.GameLinkOpen()) << "closing the box closed the connection";
    EXPECT_EQ(boxes.Boxes().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Session, ProxyRefusesDuringAnOutage,
    testing::Values(RefusalCase{"RefusesTheConnect", Refusal::RefusesTheConnect,
                                "通过代理连接主站失败！"},
                    RefusalCase{"AnswersAWebPage", Refusal::AnswersAWebPage, "请求代理失败！"},
                    RefusalCase{"MicrosocksRefusesAndCloses", Refusal::MicrosocksRefusesAndCloses,
                                "通过代理连接主站失败！"}),
    [](const auto& info) { return std::string(info.param.label); });

// The lobby repeats "connect again" while its own attempt still waits for the proxy: the requests
// are that attempt. They neither drop the connection it opens nor count as more attempts.
TEST_F(ReconnectFixture, ConnectAgainWhileTheLobbysAttemptWaitsForTheProxyIsThatAttempt) {
    test::TestSocksProxy silent{test::TestSocksProxy::Hung()};
    ASSERT_TRUE(silent.Listen());
    state.connection.ProxyType = kProxySocks5;
    state.connection.ProxyHost = QStringLiteral("127.0.0.1");
    state.connection.ProxyPort = silent.Port();
    SitDown();
    ASSERT_NO_FATAL_FAILURE(DropTheLink(test::DropAndReconnectScript(state.net.CurSeqNum, 0)));

    waits.DuringNextWait([this] { FromLobby(WM_LOBBY_RECONNECT, 5); });
    FromLobby(WM_LOBBY_RECONNECT);
    ASSERT_FALSE(waits.HookPending()) << "the lobby's attempt did not wait for the proxy";
    EXPECT_EQ(silent.Connections(), 1);
    EXPECT_TRUE(connection.IsConnected()) << "the attempt's connection was dropped";
    EXPECT_EQ(reconnection.Controller()->ReconnectCount, 1);
}

// The lobby orders the leave while the cycle's attempt is still connecting to a server that does
// not answer: the leave's close waits for that connection (up to its limit), and the cycle's next
// tick falls inside the wait. The cycle has ended before: no attempt is made for the table being
// left.
TEST_F(ReconnectFixture, ALeaveEndsTheCycleBeforeItsCloseWait) {
    SitDown();
    ASSERT_NO_FATAL_FAILURE(DropTheLink({test::CloseStep{}}));
    const test::StalledPort stalled;
    ASSERT_NE(stalled.Port(), 0);
    state.connection.ServerPort = stalled.Port();
    driver.Advance(frmReconnect::kAttemptMs);
    const qint64 attemptAt = clock.NowMs();
    ASSERT_EQ(connection.Socket().state(), QAbstractSocket::ConnectingState);
    state.connection.ServerPort = server.Port();
    Tick(2);

    int connecting = 0;
    QObject::connect(&connection.Socket(), &QAbstractSocket::stateChanged,
                     [&connecting](QAbstractSocket::SocketState now) {
                         connecting += now == QAbstractSocket::ConnectingState;
                     });
    FromLobby(WM_LOBBY_IDLE);
    ASSERT_GT(clock.NowMs(), attemptAt + frmReconnect::kAttemptMs)
        << "the leave's close wait did not outlast the cycle's next tick";
    EXPECT_EQ(connecting, 0) << "an attempt was made during the leave";
    EXPECT_EQ(reconnection.Controller(), nullptr);
    EXPECT_EQ(form.Sysmsg[0].count(), 0) << "the ticker tells of a reconnection";
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(server.Connections(), 1);
}

// On the new connection of a reconnection the server reads the reconnect message first, whatever
// the send ring kept (a keep-alive that came due, passes of the hand) and wherever the cut fell
// in the packet being received; the kept packets follow it, in their order.
struct FirstPacketCase {
    const char* label;
    bool throughProxy;
    int cutBytes; // of the packet being received when the link dropped
    int kept;     // packets waiting in the send ring
};

void PrintTo(const FirstPacketCase& c, std::ostream* os) {
    *os << c.label;
}

class ReconnectMessageFirst : public ReconnectFixture,
                              public testing::WithParamInterface<FirstPacketCase> {};

TEST_P(ReconnectMessageFirst, OnTheNewConnection) {
    const FirstPacketCase& c = GetParam();
    ChooseRoute(c.throughProxy);
    SitDown();
    form.TimerKeepAlive.setEnabled(false); // the keep-alive below is the one that came due
    if (c.cutBytes > 0) {
        server.Append(test::SendRawStep{QByteArray(c.cutBytes, '\x07')});
        ASSERT_TRUE(WaitUntil([&] { return HeldBytes(state.net.recvRing) == c.cutBytes; }));
    }
    ASSERT_NO_FATAL_FAILURE(DropTheLink(test::DropAndReconnectScript(state.net.CurSeqNum, 0)));
    const size_t before = server.Received().size();
    driver.Advance(frmReconnect::kAttemptMs);
    // Through the proxy the attempt returns once the proxy's connection is open.
    ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    ASSERT_NO_FATAL_FAILURE(QueueKeptPackets(c.kept));

    ExpectServerSucceeded();
    ASSERT_TRUE(TickUntil([&] { return ReceivedSince(before).size() >= 1u + c.kept; }));
    std::vector<int> types;
    for (const GamePacket& packet : ReceivedSince(before))
        types.push_back(MessageType(packet));
    std::vector<int> expected{MSG_RECONNECT, MSG_KEEPALIVE};
    expected.resize(1 + c.kept, MSG_PLAY);
    EXPECT_EQ(types, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Session, ReconnectMessageFirst,
    testing::Values(FirstPacketCase{"DirectCutBetweenPacketsAKeepAlive", false, 0, 1},
                    FirstPacketCase{"DirectCutInsideAPacketFortyKept", false, 271, 40},
                    FirstPacketCase{"ThroughSocks5CutAfterAByteAKeepAlive", true, 1, 1},
                    FirstPacketCase{"ThroughSocks5CutHalfWayFortyKept", true, 136, 40}),
    [](const auto& info) { return std::string(info.param.label); });

// Logged in but not seated yet when the link drops, there is no hand to resume: "connect again"
// ends the session and the reconnection cycle with it, and the next session starts with a login
// although the cycle's attempt had made the login packet the reconnect message.
using ConnectAgainWithoutASeat = ReconnectFixture;

TEST_F(ConnectAgainWithoutASeat, EndsTheSessionAndLogsIn) {
    SitDown();
    state.seats[0].SeatMask = 0;
    ASSERT_NO_FATAL_FAILURE(
        DropTheLink({test::CloseStep{}, test::ExpectStep{{{kTypeByte, MSG_LOGIN}}}}));
    ASSERT_NO_FATAL_FAILURE(AttemptFindingNoServer(state.connection.ServerPort));
    FromLobby(WM_LOBBY_RECONNECT);
    ExpectServerSucceeded();
    EXPECT_EQ(reconnection.Controller(), nullptr) << "the cycle goes on";
}

class ReconnectCycle : public test::SessionFixture {};

TEST_F(ReconnectCycle, GivesUpAfter2001AttemptsAndStaysLoaded) {
    state.connection.ServerPort = test::FreeLoopbackPort(); // every attempt is refused
    state.hand.GameRunning = true;
    reconnection.LoadController();
    frmReconnect* controller = reconnection.Controller();
    driver.Advance(frmReconnect::kStartMs);
    for (int attempt = 1; attempt <= Reconnection::kLastAttempt + 1; ++attempt) {
        driver.Advance(frmReconnect::kAttemptMs);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(controller->ReconnectCount, Reconnection::kLastAttempt + 1);
    EXPECT_TRUE(notices.isEmpty());

    driver.Advance(frmReconnect::kAttemptMs);
    EXPECT_EQ(notices, QStringList{QStringLiteral("重连失败，请检查您的网络！")});
    EXPECT_FALSE(state.hand.GameRunning);
    EXPECT_EQ(reconnection.Controller(), controller);
    EXPECT_FALSE(controller->TimerCount.Enabled());
    EXPECT_FALSE(controller->TimerReconnect.Enabled());

    // A later loss finds the controller loaded and starts no new cycle.
    reconnection.LoadController();
    driver.Advance(10 * frmReconnect::kAttemptMs);
    EXPECT_EQ(reconnection.Controller(), controller);
    EXPECT_EQ(controller->ReconnectCount, Reconnection::kLastAttempt + 1);
    EXPECT_EQ(notices.size(), 1);
}

// A cycle that gave up stays loaded only until the lobby's attempt: when the connection that
// attempt made is cut in its turn, a fresh cycle repairs it.
TEST_F(ReconnectFixture, TheLobbysConnectionAfterTheCycleGaveUpIsRepairedWhenCut) {
    SitDown();
    test::TableScript script = test::DropAndReconnectScript(state.net.CurSeqNum, state.net.HandId);
    for (test::ScriptStep& step : test::DropAndReconnectScript(state.net.CurSeqNum, 0))
        script.push_back(std::move(step)); // the second cut, and its repair
    ASSERT_NO_FATAL_FAILURE(DropTheLink(std::move(script)));
    const quint16 port = std::exchange(state.connection.ServerPort, test::FreeLoopbackPort());
    // The outage outlasts the cycle: its count stands at the limit, so its next tick gives up.
    reconnection.Controller()->ReconnectCount = Reconnection::kLastAttempt + 1;
    driver.Advance(frmReconnect::kAttemptMs);
    ASSERT_EQ(notices, QStringList{QStringLiteral("重连失败，请检查您的网络！")});

    state.connection.ServerPort = port; // the server is back, and the lobby sends the player
    FromLobby(WM_LOBBY_RECONNECT);
    ExpectServerSucceeded(); // the lobby's attempt, the next cut, and the fresh cycle's repair
}

TEST_F(ReconnectCycle, TheRetypedLoginCarriesTheHandIdLittleEndian) {
    struct Case {
        qint32 handId;
        std::array<quint8, 4> bytes;
    };
    for (const Case& c : {Case{384, {0x80, 0x01, 0x00, 0x00}}, Case{65535, {0xFF, 0xFF, 0, 0}},
                          Case{-2, {0xFE, 0xFF, 0xFF, 0xFF}}}) {
        GamePacket packet = state.net.LoginPacket;
        RetypeAsReconnect(packet, {0x05, 0x06}, c.handId);
        EXPECT_EQ(packet[kTypeByte], MSG_RECONNECT);
        EXPECT_EQ(packet[kSeqNumByte], 0x05);
        EXPECT_EQ(packet[kSeqNumByte + 1], 0x06);
        EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), packet.begin() + kHandIdByte))
            << c.handId;
        EXPECT_TRUE(std::equal(packet.begin() + 16, packet.begin() + 40,
                               state.net.LoginPacket.begin() + 16)); // name and token kept
    }
}

TEST_F(ReconnectCycle, ARefusedReconnectionEndsTheClientAfterItsBox) {
    lobbies.lobby.Stop(); // restoring a lobby that is gone ends the program at once
    const GamePacket refused = test::ServerPacket(MSG_RECONNECT_REPLY).Set("result", 2);
    EXPECT_EXIT(reconnection.OnReconnectReply(refused), testing::ExitedWithCode(0),
                "message box Corvana: 重连服务器失败，退出后请重新入座！");
}

} // namespace
} // namespace corvana
