// The pump and the keep-alive on a hand-driven clock, against the table server over loopback
// and the stand-in lobby: the login step's cadence, one packet each way per tick, the hold of
// player-left messages, the link check, the watchdog and the animation counters.
#include "controls/kit/manual_timer_driver.h"
#include "controls/kit/vb_timer.h"
#include "net/game_connection.h"
#include "net/msg_decode.h"
#include "net/pump.h"
#include "platform/fault_trap.h"
#include "platform/handler_fault.h"
#include "platform/lobby_link.h"
#include "protocol/message_catalogue.h"
#include "protocol/session_messages.h"
#include "state/client_state.h"
#include "support/lobby/lobby_pair.h"
#include "support/lobby/test_lobby.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"

#include <QHostAddress>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace corvana {
namespace {

using test::ServerPacket;
using test::WaitUntil;

const QString kLobbyTitle = QStringLiteral("pump test lobby");

QByteArray Bytes(const GamePacket& packet) {
    return QByteArray(reinterpret_cast<const char*>(packet.data()), kPacketSize);
}

class PumpTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lobbies_.Open(kLobbyTitle));
        ASSERT_TRUE(server.Listen());
        TimerBong.setInterval(Pump::kTickMs);
        TimerKeepAlive.setInterval(Pump::kKeepAliveMs);
        state.net.TunnelReady = true;
        state.net.LoginPacket = *BuildLoginPacket(u"alice", u"secret");
        for (int kind = 1; kind <= static_cast<int>(MessageHandler::Match); ++kind)
            dispatcher.Route(static_cast<MessageHandler>(kind), [this](const GamePacket& msg) {
                dispatched.emplace_back(ticks, MessageType(msg));
            });
        TimerBong.setEnabled(true);
    }

    void Connect() {
        connection.Socket().connectToHost(QHostAddress::LocalHost, server.Port());
        ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    }

    // One pump tick after another, with socket events handled in between.
    void Tick(int count = 1) {
        for (int n = 0; n < count; ++n) {
            ++ticks;
            driver.Advance(Pump::kTickMs);
            QCoreApplication::processEvents();
        }
    }

    int LobbyPosts(quint32 msg) { return lobbies_.Logged(test::PostLogLine(msg)); }

    // Waits long enough for lobby messages in flight to be logged.
    void SettleLobby() {
        WaitUntil([] { return false; }, 100);
    }

    test::LobbyPair lobbies_;
    LobbyLink& lobby_ = lobbies_.link;
    ManualClock clock;
    ManualTimerDriver driver{clock};
    VbTimer TimerBong{nullptr, &driver};
    VbTimer TimerKeepAlive{nullptr, &driver};
    ClientState state;
    test::TableServer server;
    FaultTrap trap{lobby_};
    GameConnection connection{state.net, lobby_, trap};
    Dispatcher dispatcher{state.net, trap};
    HookCheck hooks;
    Pump pump{state, connection, lobby_, trap, dispatcher, TimerBong, TimerKeepAlive, hooks};
    int ticks = 0;
    std::vector<std::pair<int, int>> dispatched; // (tick, type)
};

TEST_F(PumpTest, ADirectStartPostsToTheLobbyEveryFourthTickUntilTheLoginGoesOut) {
    state.session.ReloginArmed = true;
    server.Append(test::SendStep{ServerPacket(70).Set("seq0", 0x12).Set("seq1", 0x34)});
    server.Append(test::ExpectStep{{{3, MSG_LOGIN}, {16, 'a'}, {260, 0x12}, {261, 0x34}}});

    Tick(10); // still connecting
    SettleLobby();
    EXPECT_EQ(LobbyPosts(WM_LOBBY_RECONNECT), 2); // ticks 4 and 8

    Connect();
    ASSERT_TRUE(WaitUntil([&] { return HeldBytes(state.net.recvRing) == kPacketSize; }));
    Tick(1);
    EXPECT_EQ(HeldBytes(state.net.recvRing), kPacketSize);
    Tick(1); // tick 12: the ring is not empty, so no login; the packet is dispatched
    EXPECT_EQ(HeldBytes(state.net.recvRing), 0);
    EXPECT_EQ(state.net.CurSeqNum, (std::array<quint8, 2>{0x12, 0x34}));
    EXPECT_TRUE(state.session.ReloginArmed);

    Tick(4); // tick 16 posts once more and writes the login with the new sequence bytes
    ASSERT_TRUE(WaitUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(state.session.LoginPending);
    EXPECT_TRUE(state.session.LinkCheck);
    EXPECT_FALSE(state.session.ReloginArmed);

    Tick(24);
    SettleLobby();
    EXPECT_EQ(LobbyPosts(WM_LOBBY_RECONNECT), 3);
    EXPECT_TRUE(TimerBong.Enabled());
}

TEST_F(PumpTest, KeepAlivesLeaveEveryFiveSecondsWithTheOwnSeatMask) {
    Connect();
    state.seats[0].SeatMask = 4;
    TimerKeepAlive.setEnabled(true);
    Tick(99); // 4.95 s
    WaitUntil([] { return false; }, 50);
    EXPECT_TRUE(server.Received().empty());
    Tick(2);
    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 1; }));
    Tick(200); // 15.05 s
    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 3; }));
    for (const GamePacket& packet : server.Received()) {
        EXPECT_EQ(MessageType(packet), MSG_KEEPALIVE);
        EXPECT_EQ(packet[kSeatMaskByte], 4);
        EXPECT_EQ(std::count(packet.begin(), packet.end(), 0), kPacketSize - 2);
    }
}

TEST_F(PumpTest, ThreePacketsInOneBurstAreDispatchedOnTheSecondThirdAndFourthTick) {
    Connect();
    server.Append(test::SendRawStep{Bytes(ServerPacket(MSG_LOGIN_REPLY)) +
                                    Bytes(ServerPacket(MSG_PLAYER_INFO)) +
                                    Bytes(ServerPacket(MSG_READY_MARK))});
    ASSERT_TRUE(WaitUntil([&] { return HeldBytes(state.net.recvRing) == 3 * kPacketSize; }));
    Tick(6);
    EXPECT_EQ(dispatched, (std::vector<std::pair<int, int>>{
                              {2, MSG_LOGIN_REPLY}, {3, MSG_PLAYER_INFO}, {4, MSG_READY_MARK}}));
}

// What a case of the settlement's hold sends, by its label: "left NAME" is a player's leaving,
// the other labels name a message type.
const std::map<std::string, quint8> kHoldCaseTypes{{"settle", MSG_SETTLE},
                                                   {"ready", MSG_READY_MARK},
                                                   {"deal", MSG_DEAL},
                                                   {"login", MSG_LOGIN_REPLY}};
const std::string kLeft = "left ";

GamePacket HoldCasePacket(const std::string& label) {
    if (label.starts_with(kLeft))
        return ServerPacket(MSG_PLAYER_LEFT)
            .Set("name", QString::fromStdString(label.substr(kLeft.size())));
    return ServerPacket(kHoldCaseTypes.at(label));
}

std::string HoldCaseLabel(const GamePacket& msg) {
    if (MessageType(msg) == MSG_PLAYER_LEFT)
        return kLeft + reinterpret_cast<const char*>(msg.data() + 16);
    for (const auto& [label, type] : kHoldCaseTypes)
        if (type == MessageType(msg))
            return label;
    return "type " + std::to_string(MessageType(msg));
}

struct HoldCase {
    const char* name;
    bool hold; // a settlement is being received
    std::vector<std::string> arriving;
    std::vector<std::string> handled; // while the hold is as the packets leave it
    bool holdAfter;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class SettlementHold : public PumpTest, public testing::WithParamInterface<HoldCase> {};

// A player's leaving that comes while the settlement is received waits in its place; only the
// rest of the settlement goes past it. Any other packet behind it ends the hold, and the
// leavings go first, in their order. Once the sheet ends the hold, whatever still waits comes in
// the order it arrived in. The sequence bytes the client reports are those of the packet that
// arrived last of those handled (each packet's second byte is its place in the arrival order),
// however late a leaving held back is handled.
TEST_P(SettlementHold, OnlyTheRestOfTheSettlementGoesPastAHeldLeaving) {
    const HoldCase& c = GetParam();
    std::vector<std::string> handled;
    quint8 lastArrived = 0;
    for (int kind = 1; kind <= static_cast<int>(MessageHandler::Match); ++kind)
        dispatcher.Route(static_cast<MessageHandler>(kind), [&](const GamePacket& msg) {
            handled.push_back(HoldCaseLabel(msg));
            lastArrived = std::max(lastArrived, msg[kSeqNumByte + 1]);
        });
    state.hand.SettleHold = c.hold;
    QByteArray bytes;
    for (size_t n = 0; n < c.arriving.size(); ++n) {
        GamePacket packet = HoldCasePacket(c.arriving[n]);
        packet[kSeqNumByte + 1] = static_cast<quint8>(n + 1);
        bytes += Bytes(packet);
    }
    connection.StoreGameBytes(bytes);

    Tick(20);
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(state.hand.SettleHold, c.holdAfter);
    EXPECT_EQ(state.net.CurSeqNum[1], lastArrived);
    ASSERT_EQ(HeldBytes(state.net.recvRing),
              static_cast<qint32>(c.arriving.size() - handled.size()) * kPacketSize);

    state.hand.SettleHold = false; // the sheet is built
    std::vector<std::string> waiting = c.arriving;
    for (const std::string& label : c.handled)
        waiting.erase(std::find(waiting.begin(), waiting.end(), label));
    handled.clear();
    Tick(20);
    EXPECT_EQ(handled, waiting);
    EXPECT_EQ(state.net.CurSeqNum[1], c.arriving.size()) << "the last to arrive";
    EXPECT_EQ(HeldBytes(state.net.recvRing), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pump, SettlementHold,
    testing::Values(
        HoldCase{"TheRestOfTheSettlementGoesPast",
                 true,
                 {"left bob", "settle", "left carol", "settle"},
                 {"settle", "settle"},
                 true},
        HoldCase{"AReadyMarkEndsTheHoldBehindTheLeavings",
                 true,
                 {"left bob", "settle", "left carol", "ready"},
                 {"settle", "left bob", "left carol", "ready"},
                 false},
        HoldCase{"TheNextDealEndsTheHold", true, {"left bob", "deal"}, {"left bob", "deal"}, false},
        HoldCase{"ALoginReplyEndsTheHold",
                 true,
                 {"left bob", "left carol", "login"},
                 {"left bob", "left carol", "login"},
                 false},
        HoldCase{
            "APacketWithNoLeavingAheadLeavesTheHold", true, {"ready", "left bob"}, {"ready"}, true},
        HoldCase{"WithoutAHoldEverythingComesInOrder",
                 false,
                 {"left bob", "settle"},
                 {"left bob", "settle"},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The login step waits for what the receive step hands on, which now takes in a leaving held
// back when a packet behind it ends the hold: the login goes out once the leaving and the ready
// marks behind it are handled, with the last mark's sequence bytes.
TEST_F(PumpTest, TheLoginWaitsForALeavingThatAPacketBehindItReleases) {
    state.session.ReloginArmed = true;
    state.hand.SettleHold = true;
    server.Append(test::ExpectStep{{{kTypeByte, MSG_LOGIN}, {kSeqNumByte + 1, 5}}});
    Connect();
    QByteArray bytes = Bytes(ServerPacket(MSG_PLAYER_LEFT).Set("seq1", 1));
    for (int mark = 2; mark <= 5; ++mark)
        bytes += Bytes(ServerPacket(MSG_READY_MARK).Set("seq1", mark));
    connection.StoreGameBytes(bytes);

    std::vector<std::pair<int, int>> beforeLogin;
    for (int n = 0; n < 20 && state.session.ReloginArmed; ++n) {
        beforeLogin = dispatched;
        Tick();
    }
    ASSERT_FALSE(state.session.ReloginArmed) << "no login";
    EXPECT_EQ(ticks, 8) << "the login did not wait at tick 4";
    EXPECT_EQ(beforeLogin, (std::vector<std::pair<int, int>>{{2, MSG_PLAYER_LEFT},
                                                             {3, MSG_READY_MARK},
                                                             {4, MSG_READY_MARK},
                                                             {5, MSG_READY_MARK},
                                                             {6, MSG_READY_MARK}}));
    ASSERT_TRUE(WaitUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
}

TEST_F(PumpTest, APacketQueuedWhileTheSocketIsClosedIsDropped) {
    GamePacket keepAlive{};
    keepAlive[kTypeByte] = MSG_KEEPALIVE;
    ASSERT_TRUE(QueuePacket(state.net.sendRing, keepAlive));
    state.net.SendPending = true;
    Tick(2);
    EXPECT_EQ(HeldBytes(state.net.sendRing), 0);
    EXPECT_FALSE(state.net.SendPending);
    Connect();
    Tick(4);
    WaitUntil([] { return false; }, 50);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(PumpTest, AFailingStepStillLeavesThePumpRunning) {
    int refreshes = 0;
    pump.Steps().refreshLeftTime = [&] {
        ++refreshes;
        throw HandlerFault("tournament clock");
    };
    Tick(3);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(TimerBong.Enabled());
}

class LinkCheck : public PumpTest, public testing::WithParamInterface<bool> {};

TEST_P(LinkCheck, ALostConnectionHandsOverToReconnectionOnlyWhenLoggedIn) {
    const bool loggedIn = GetParam();
    Connect();
    state.session.LoggedIn = loggedIn;
    state.session.SessionReady = loggedIn;
    state.session.LinkCheck = true;
    int reconnections = 0;
    pump.Steps().loadReconnection = [&] { ++reconnections; };
    server.Append(test::CloseStep{});
    ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));
    Tick(10);
    EXPECT_EQ(reconnections, loggedIn ? 1 : 0);
    EXPECT_FALSE(state.session.SessionReady);
    EXPECT_EQ(state.session.LinkCheck, !loggedIn); // before login the check repeats
}

INSTANTIATE_TEST_SUITE_P(Pump, LinkCheck, testing::Bool(),
                         [](const auto& info) { return info.param ? "LoggedIn" : "NotLoggedIn"; });

TEST_F(PumpTest, ALostConnectionWithTheLobbyGoneEndsTheProgram) {
    state.session.LinkCheck = true;
    lobbies_.lobby.Stop();
    EXPECT_EXIT(Tick(2), testing::ExitedWithCode(0), "");
}

TEST_F(PumpTest, FiveThousandQuietReceiveStepsInAHandHandTheScreenToTheLobby) {
    state.hand.GameRunning = true;
    state.net.DataArrived = true;
    state.session.TablePrepared = true;
    std::vector<QString> steps;
    pump.Steps().minimiseMainWindow = [&] { steps.push_back(QStringLiteral("minimise")); };
    pump.Steps().leaveTableLocally = [&] { steps.push_back(QStringLiteral("leave")); };
    Tick(2 * Pump::kWatchdogLimit - 2);
    EXPECT_TRUE(steps.empty());
    Tick(2);
    EXPECT_EQ(steps, (std::vector<QString>{QStringLiteral("minimise"), QStringLiteral("leave")}));
    EXPECT_FALSE(state.session.TablePrepared);
    EXPECT_EQ(state.session.WatchdogTicks, 0);
    EXPECT_TRUE(WaitUntil([&] { return lobbies_.Logged(QStringLiteral("restore")) == 1; }));
    EXPECT_TRUE(server.Received().empty()); // no leave message
}

TEST_F(PumpTest, AChatBlinksTheButtonEightStepsAndEndsOnItsNormalPicture) {
    state.chat.ChatBlink = true;
    state.chat.ChatBlinkSteps = 8;
    std::vector<std::pair<int, int>> pictures; // (tick, picture entry)
    pump.Steps().showChatButtonPicture = [&](int entry) { pictures.emplace_back(ticks, entry); };
    Tick(100);
    EXPECT_EQ(pictures,
              (std::vector<std::pair<int, int>>{
                  {8, 3}, {16, 2}, {24, 3}, {32, 2}, {40, 3}, {48, 2}, {56, 3}, {64, 2}, {72, 2}}));
    EXPECT_FALSE(state.chat.ChatBlink);
}

TEST_F(PumpTest, AnEmoticonIsClearedAfterSixtyTicks) {
    Tick(7);
    state.chat.EmoticonShowing = true;
    state.pump.EmoticonTicks = 0;
    std::vector<int> cleared;
    pump.Steps().clearEmoticons = [&] { cleared.push_back(ticks); };
    Tick(100);
    EXPECT_EQ(cleared, std::vector<int>{67});
    EXPECT_FALSE(state.chat.EmoticonShowing);
}

TEST_F(PumpTest, PrizeStepsRunInOrderOnlyWhileTheirFlagsAreSet) {
    std::vector<QString> ran;
    auto record = [&](const char* name) {
        return [&ran, name] { ran.push_back(QString::fromLatin1(name)); };
    };
    PumpSteps& steps = pump.Steps();
    steps.ShowPrizePool = record("pool");
    steps.RollMyPrize = record("roll");
    steps.HideJadeShow = record("jade");
    steps.ShowScoreAfterPrize = record("score");
    steps.SendReadyAfterPrize = record("ready");
    state.prize.PoolRolling = state.prize.JadeShown = state.prize.ReadyDue = true;
    Tick();
    EXPECT_EQ(ran, (std::vector<QString>{QStringLiteral("pool"), QStringLiteral("jade"),
                                         QStringLiteral("ready")}));
}

} // namespace
} // namespace corvana
