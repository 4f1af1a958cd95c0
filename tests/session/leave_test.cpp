// Leaving the table at the lobby's request: which requests leave, what the server receives,
// what the lobby is told, and the state a leave puts back.
#include "protocol/message_catalogue.h"
#include "protocol/send_msg.h"
#include "session/session_fixture.h"
#include "support/table_server/login_script.h"

#include <QTcpServer>

namespace corvana {
namespace {

using test::WaitUntil;

class LeaveTest : public test::SessionFixture {
protected:
    int Answers() {
        return LobbyPosts(WM_LOBBY_IDLE) + LobbyPosts(WM_LOBBY_BUSY) +
               LobbyPosts(WM_LOBBY_LOGINWAIT);
    }

    // Still seated: nothing went to the server, the connection, the pump and the window stay.
    void ExpectStillSeated() {
        WaitUntil([] { return false; }, 50);
        EXPECT_TRUE(server.Received().empty());
        EXPECT_TRUE(connection.IsConnected());
        EXPECT_TRUE(state.session.LoggedIn);
        EXPECT_TRUE(form.TimerBong.Enabled());
        EXPECT_FALSE(form.isMinimized());
    }

    // Left: the server got exactly the leave message and then the close.
    void ExpectLeftWithOneLeaveMessage() {
        ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 1; }));
        GamePacket leaveMessage{};
        leaveMessage[kTypeByte] = MSG_SEAT_STATUS;
        leaveMessage[kSeatMaskByte] = 4;
        EXPECT_EQ(server.Received().front(), leaveMessage);
        EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
        EXPECT_FALSE(state.session.LoggedIn);
        EXPECT_FALSE(form.TimerBong.Enabled());
        EXPECT_FALSE(form.TimerKeepAlive.Enabled());
        EXPECT_TRUE(form.isMinimized());
    }
};

struct QueryCase {
    const char* label;
    bool loginPending;
    bool gameRunning;
    quint32 answer;
    bool leaves;
};

class LobbyQuery : public LeaveTest, public testing::WithParamInterface<QueryCase> {};

TEST_P(LobbyQuery, IsAnsweredAndLeavesOnlyAnIdleTable) {
    const QueryCase& c = GetParam();
    SitDown();
    state.session.LoginPending = c.loginPending;
    state.hand.GameRunning = c.gameRunning;
    FromLobby(WM_LOBBY_QUERY);
    EXPECT_EQ(LobbyPosts(c.answer), 1);
    EXPECT_EQ(Answers(), 1);
    if (c.leaves)
        ExpectLeftWithOneLeaveMessage();
    else
        ExpectStillSeated();
}

INSTANTIATE_TEST_SUITE_P(
    Leave, LobbyQuery,
    testing::Values(QueryCase{"LoginPending", true, false, WM_LOBBY_LOGINWAIT, false},
                    QueryCase{"LoginPendingInAHand", true, true, WM_LOBBY_LOGINWAIT, false},
                    QueryCase{"InAHand", false, true, WM_LOBBY_BUSY, false},
                    QueryCase{"Idle", false, false, WM_LOBBY_IDLE, true}),
    [](const auto& info) { return std::string(info.param.label); });

class HandQuery : public LeaveTest, public testing::WithParamInterface<bool> {};

TEST_P(HandQuery, IsAnsweredAndNeverLeaves) {
    SitDown();
    state.hand.GameRunning = GetParam();
    FromLobby(WM_LOBBY_BUSY);
    EXPECT_EQ(LobbyPosts(GetParam() ? WM_LOBBY_BUSY : WM_LOBBY_IDLE), 1);
    EXPECT_EQ(Answers(), 1);
    ExpectStillSeated();
}

INSTANTIATE_TEST_SUITE_P(Leave, HandQuery, testing::Bool(),
                         [](const auto& info) { return info.param ? "InAHand" : "Idle"; });

TEST_F(LeaveTest, TheOrderToLeaveLeavesInTheMiddleOfAHandAndIsAnswered) {
    SitDown();
    state.hand.GameRunning = true;
    FromLobby(WM_LOBBY_IDLE);
    ExpectLeftWithOneLeaveMessage();
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), 1);
    EXPECT_EQ(Answers(), 1);
    EXPECT_FALSE(state.hand.GameRunning);
}

TEST_F(LeaveTest, TheLobbyRequestsNothingElse) {
    SitDown();
    FromLobby(WM_LOBBY_LOGINWAIT);
    FromLobby(WM_LOBBY_HANDSTART);
    FromLobby(0x10);
    EXPECT_EQ(Answers(), 0);
    ExpectStillSeated();
}

// Without a connection there is nobody to tell: no leave message and no pause; the reset and
// the answer still happen, and the reset clears the logged-in flag and takes a shuffle of the
// table left down as every end of a session does.
class LeaveUnconnected : public LeaveTest, public testing::WithParamInterface<quint32> {};

TEST_P(LeaveUnconnected, OnlyResetsAndAnswers) {
    state.session.LoggedIn = true;
    state.session.LinkCheck = true;
    state.shuffle.ShuffleWanted = true;
    FromLobby(GetParam());
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), 1);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(state.session.LinkCheck);
    EXPECT_FALSE(state.session.LoggedIn);
    EXPECT_FALSE(state.shuffle.ShuffleWanted);
    EXPECT_EQ(server.Connections(), 0);
}

INSTANTIATE_TEST_SUITE_P(Leave, LeaveUnconnected, testing::Values(WM_LOBBY_QUERY, WM_LOBBY_IDLE),
                         [](const auto& info) {
                             return info.param == WM_LOBBY_QUERY ? "Query" : "Order";
                         });

// A second order that comes during the pause waits until the first leave is done, then leaves
// again: with the connection closed by then, it has nobody to tell and nothing to pause for.
TEST_F(LeaveTest, ASecondOrderDuringThePauseIsTakenOnceTheFirstLeaveIsDone) {
    SitDown();
    waits.DuringNextWait([&] { FromLobby(WM_LOBBY_IDLE); });
    FromLobby(WM_LOBBY_IDLE);
    EXPECT_FALSE(waits.HookPending());
    EXPECT_EQ(handledLobbyMessages, 2);
    EXPECT_EQ(waits.DeepestNesting(), 1) << "the second leave ran inside the first one's pause";
    ASSERT_TRUE(WaitUntil([&] { return HeardEverything(server); }));
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(MessageType(server.Received()[0]), MSG_SEAT_STATUS);
    EXPECT_EQ(server.Received()[0][15], 0);
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), 2);
    EXPECT_TRUE(form.isMinimized());
}

// Orders that come during the pause are taken once the leave is done, in their order, so the
// connection the lobby asked for last stays open.
TEST_F(LeaveTest, AConnectionAskedForDuringThePauseStaysOpen) {
    SitDown();
    waits.DuringNextWait([&] {
        FromLobby(WM_LOBBY_IDLE);
        FromLobby(WM_LOBBY_RECONNECT);
    });
    FromLobby(WM_LOBBY_IDLE);
    EXPECT_EQ(handledLobbyMessages, 3);
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_TRUE(state.session.ReloginArmed);
    EXPECT_TRUE(form.TimerBong.Enabled());
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), 2);
}

// A reset that runs while another waits for its connection to close owns the connection and
// the seats from then on.
TEST_F(LeaveTest, AResetDuringTheCloseWaitLeavesTheConnectionMadeAfterIt) {
    SitDown();
    waits.DuringNextWait([&] {
        leave.ResetSession();
        connection.Socket().connectToHost(QHostAddress::LocalHost, server.Port());
        state.seats[2].UserName = QStringLiteral("bob");
        ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    });
    leave.ResetSession();
    EXPECT_FALSE(waits.HookPending());
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_EQ(state.seats[2].UserName, QStringLiteral("bob"));
}

// The lobby orders a leave and, during its pause, sends the player to the next table, where the
// login is answered at once: the request waits for the leave, so the lobby hears that the client
// left before the next login's news, never after it.
TEST_F(LeaveTest, AConnectAgainDuringThePauseAnswersTheLeaveBeforeTheNextLogin) {
    SitDown();
    server.Append(test::ExpectStep{{{kTypeByte, MSG_SEAT_STATUS}}}); // the leave
    server.Append(test::ExpectStep{{{kTypeByte, MSG_LOGIN}}});
    server.Append(test::SendStep{test::LoginReplyPacket()});
    waits.DuringNextWait([&] { FromLobby(WM_LOBBY_RECONNECT); });
    FromLobby(WM_LOBBY_IDLE);
    ASSERT_FALSE(waits.HookPending()) << "the leave did not pause";
    ASSERT_TRUE(TickUntil([&] { return LobbyPosts(WM_LOBBY_QUERY) > 0; }))
        << "the next login was not answered";
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();

    LobbyPosts(WM_LOBBY_IDLE); // reads everything the lobby logged so far
    const QStringList& lines = lobbies.lobby.Lines();
    const qsizetype left = lines.indexOf(test::PostLogLine(WM_LOBBY_IDLE));
    ASSERT_NE(left, -1) << "the leave was not answered";
    EXPECT_EQ(lines.lastIndexOf(test::PostLogLine(WM_LOBBY_IDLE)), left) << "answered twice";
    EXPECT_LT(left, lines.indexOf(test::PostLogLine(WM_LOBBY_QUERY)))
        << "the lobby heard of the leave after the next login";
}

// A player logged in but not seated yet: the lobby orders a leave and, while its connection
// closes, sends him to the next table. The session still ends whole (no window or player of it
// stays), then the next login goes out.
TEST_F(LeaveTest, AConnectAgainWithoutASeatDuringTheCloseWaitStillEndsTheSession) {
    SitDown();
    state.seats[0].SeatMask = 0;
    state.seats[2].UserName = QStringLiteral("bob");
    QTest::mouseClick(&form.AnNiu[7], Qt::LeftButton); // the rules
    QWidget* rules = app.rules.WindowIfCreated();
    ASSERT_TRUE(rules && rules->isVisible());
    server.Append(test::ExpectStep{{{kTypeByte, MSG_SEAT_STATUS}}}); // the leave
    server.Append(test::ExpectStep{{{kTypeByte, MSG_LOGIN}}});
    waits.DuringNextWait([&] { waits.DuringNextWait([&] { FromLobby(WM_LOBBY_RECONNECT); }); });
    FromLobby(WM_LOBBY_IDLE);
    ASSERT_FALSE(waits.HookPending()) << "the leave did not wait for its close";

    EXPECT_FALSE(rules->isVisible()) << "the rules stayed open";
    EXPECT_TRUE(state.seats[2].UserName.isEmpty()) << "a player of the table left stayed";
    EXPECT_TRUE(form.isMinimized());
    ASSERT_TRUE(TickUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
}

TEST_F(LeaveTest, TheResetEmptiesTheTableAndKeepsWhatTheNextLoginNeeds) {
    SitDown();
    state.net.CurSeqNum = {0x12, 0x34};
    state.net.HandId = 384;
    const GamePacket loginPacket = state.net.LoginPacket;
    // A reconnection attempt of this session made it the reconnect message for its hand; the
    // next session starts with the login.
    RetypeAsReconnect(state.net.LoginPacket, state.net.CurSeqNum, state.net.HandId);
    StoreArrival(state.net.recvRing, QByteArray(100, '\x07'));
    GamePacket queued{};
    queued[kTypeByte] = MSG_KEEPALIVE;
    SendMsg(state.net, queued, u"alice");
    state.seats[2].UserName = QStringLiteral("bob");
    state.seats[2].SeatMask = 1;
    state.seating.Detail[2].username = QStringLiteral("Bobby");
    state.seating.Detail[2].Coins = 100;
    state.seating.Detail[2].vip = 3;
    state.seating.Detail[2].uid = QStringLiteral("bob");
    state.hand.GameRunning = true;
    state.hand.SettleHold = true;
    state.hand.SeatedCount = 4;
    state.hand.CurJuNum = 7;
    state.shop.g_start_buy_flg = state.shop.g_can_buy_flg = true;
    state.shop.g_buy_smoke_num = 3;
    state.table.VipAnimOn = true;
    state.table.VipTicks = {1, 2, 3, 4};
    state.table.AnNiuBlocked[kStartButton] = false;
    state.session.FirstStart = false;
    state.session.LoginPending = true;
    state.clock.TurnClock = state.clock.NextHandClock = true;
    form.TimerKeepAlive.setInterval(1000);
    form.Sysmsg[0].addItem(QStringLiteral("old"));
    form.Sysmsg[1].addItem(QStringLiteral("news"));
    form.Nid[2].setCaption(QStringLiteral("[1] bob"));
    form.Cash[2].setCaption(QStringLiteral("100"));
    form.img_vip[2].setVisible(true);
    form.OK[1].setVisible(true);
    form.Chat.setText(QStringLiteral("hello"));
    form.AnNiu[kStartButton].setEnabled(false);
    form.lbl_matchtime.setCaption(QStringLiteral("12:00"));
    form.lbl_matchtime.setVisible(true);

    leave.ResetSession();

    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(HeldBytes(state.net.recvRing), 0);
    EXPECT_EQ(HeldBytes(state.net.sendRing), 0);
    EXPECT_EQ(state.net.recvRing.RecvReadPos, 0);
    EXPECT_EQ(state.net.sendRing.SendWritePos, 0);
    EXPECT_FALSE(state.net.SendPending);
    EXPECT_FALSE(state.net.DataArrived);
    EXPECT_EQ(state.net.CurSeqNum, (std::array<quint8, 2>{0x12, 0x34}));
    EXPECT_EQ(state.net.HandId, 384);
    EXPECT_EQ(state.net.LoginPacket, loginPacket);
    EXPECT_FALSE(state.session.LoggedIn); // only the next session's accepted login sets it
    EXPECT_TRUE(state.session.SessionReady);
    EXPECT_FALSE(state.session.LoginPending);
    EXPECT_FALSE(state.session.LinkCheck);
    EXPECT_TRUE(state.session.FirstStart);
    for (const SeatRecord& seat : state.seats) {
        EXPECT_TRUE(seat.UserName.isEmpty());
        EXPECT_EQ(seat.SeatMask, 0);
    }
    EXPECT_TRUE(state.seating.Detail[2].username.isEmpty());
    EXPECT_EQ(state.seating.Detail[2].Coins, 0u);
    EXPECT_EQ(state.seating.Detail[2].vip, 0);
    EXPECT_EQ(state.seating.Detail[2].uid, QStringLiteral("bob")); // filled from byte 168 on
    EXPECT_FALSE(state.clock.TurnClock || state.clock.NextHandClock);
    EXPECT_FALSE(state.hand.GameRunning);
    EXPECT_FALSE(state.hand.SettleHold);
    EXPECT_EQ(state.hand.SeatedCount, 0);
    EXPECT_EQ(state.hand.CurJuNum, 0);
    EXPECT_FALSE(state.shop.g_start_buy_flg || state.shop.g_can_buy_flg);
    EXPECT_EQ(state.shop.g_buy_smoke_num, 0);
    EXPECT_FALSE(state.table.VipAnimOn);
    EXPECT_EQ(state.table.VipTicks, (std::array<qint16, 4>{}));
    EXPECT_TRUE(state.table.AnNiuBlocked[kStartButton]);
    EXPECT_FALSE(form.TimerBong.Enabled());
    EXPECT_FALSE(form.TimerKeepAlive.Enabled());
    EXPECT_EQ(form.TimerKeepAlive.Interval(), Pump::kKeepAliveMs);
    EXPECT_EQ(form.Sysmsg[0].count() + form.Sysmsg[1].count(), 0);
    EXPECT_TRUE(form.Nid[2].Caption().isEmpty());
    EXPECT_TRUE(form.Cash[2].Caption().isEmpty());
    EXPECT_FALSE(form.img_vip[2].isVisible());
    EXPECT_FALSE(form.OK[1].isVisible());
    EXPECT_TRUE(form.Chat.text().isEmpty());
    EXPECT_TRUE(form.AnNiu[kStartButton].isEnabled());
    EXPECT_TRUE(form.lbl_matchtime.Caption().isEmpty());
    EXPECT_FALSE(form.lbl_matchtime.isVisible());
    EXPECT_TRUE(form.isMinimized());
}

TEST_F(LeaveTest, TheResetCutsAConnectionThatCannotFlush) {
    // A peer whose system completes the connection but which never takes it, so nothing
    // reads: the written bytes can never all leave.
    QTcpServer deaf;
    ASSERT_TRUE(deaf.listen(QHostAddress::LocalHost));
    deaf.pauseAccepting();
    connection.Socket().connectToHost(QHostAddress::LocalHost, deaf.serverPort());
    ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    connection.Socket().write(QByteArray(64 << 20, '\0'));

    const qint64 start = clock.NowMs();
    leave.ResetSession();
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(clock.NowMs() - start, TableLeave::kCloseWaitMs);
}

} // namespace
} // namespace corvana
