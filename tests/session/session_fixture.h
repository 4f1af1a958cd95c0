#pragma once

// The client as the program assembles it, around a laid-out table window, against the table
// server over loopback and the stand-in lobby. The table's timers (the pump among them), the
// reconnection timers and the waits inside the handlers run on a hand-driven clock.
#include "controls/kit/manual_timer_driver.h"
#include "protocol/session_messages.h"
#include "support/lobby/lobby_pair.h"
#include "support/lobby/test_lobby.h"
#include "support/manual_waits.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"
#include "support/socket_queues.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"
#include "support/test_parts.h"
#include "table/seat_layout.h"
#include "table/table_layout.h"
#include "table/window_layout.h"
#include "table/window_setup.h"

#include <QHostAddress>
#include <QTest>
#include <QTime>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace corvana::test {

inline const QString kSessionLobbyTitle = QStringLiteral("session test lobby");

class SessionFixture : public testing::Test, protected TestParts {
protected:
    explicit SessionFixture(QSize screen = QSize(1024, 768)) {
        ApplyWindowLayout(form, state.table, ChooseWindowLayout(screen));
        state.pictures = InitImageRes(state.table.LayoutScaleX);
        InitSeatLayout(form, state.table, state.pictures);
        form.show();
        InitTableLayout(form, state.table, state.pictures, app.random, QTime(13, 45, 7));
        app.WireLaidOutControls();

        state.net.LoginPacket = *BuildLoginPacket(u"alice", u"secret");
        state.connection.ServerHost = QStringLiteral("127.0.0.1");
        reconnection.showNotice = [this](const QString& text) { notices.append(text); };
        // Connected after the handler, so this counts messages whose handling has finished.
        QObject::connect(&lobby, &LobbyLink::LobbyMessage, [this] { ++handledLobbyMessages; });
    }

    void SetUp() override {
        ASSERT_TRUE(lobbies.Open(kSessionLobbyTitle));
        lobby.SetLobbyTitle(kSessionLobbyTitle);
        lobby.StartReceiving(app.trap);
        ASSERT_TRUE(lobbies.lobby.WaitForLine(QStringLiteral("listen")));
        ASSERT_TRUE(server.Listen());
        state.connection.ServerPort = server.Port();
    }

    // A client that has logged in and sits at the table: connected, pump and keep-alive on.
    void SitDown() {
        state.net.TunnelReady = true;
        connection.Socket().connectToHost(QHostAddress::LocalHost, server.Port());
        ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
        ASSERT_TRUE(WaitUntil([&] { return server.Connections() == 1; }));
        state.session.LoggedIn = true;
        state.session.SessionReady = true;
        state.session.LinkCheck = true;
        state.seats[0].SeatMask = 4;
        state.seats[0].UserName = QStringLiteral("alice");
        form.TimerBong.setEnabled(true);
        form.TimerKeepAlive.setEnabled(true);
    }

    // The lobby sends msg, times over; returns once the client has handled them (their answers,
    // if any, are logged by then).
    void FromLobby(quint32 msg, int times = 1) {
        const int before = handledLobbyMessages;
        ASSERT_TRUE(SendFromLobby(msg, times));
        ASSERT_TRUE(WaitUntil([&] { return handledLobbyMessages >= before + times; }));
        SettleLobby();
    }

    // The lobby sends msg, times over in a row.
    bool SendFromLobby(quint32 msg, int times = 1) {
        return lobbies.lobby.Command(QStringLiteral("send 0x%1").arg(msg, 0, 16), times);
    }

    // Long enough for posts in flight to reach the lobby's log.
    static void SettleLobby() {
        WaitUntil([] { return false; }, 100);
    }

    // One pump tick after another, with socket events handled in between.
    void Tick(int count = 1) {
        for (int n = 0; n < count; ++n) {
            driver.Advance(Pump::kTickMs);
            QCoreApplication::processEvents();
        }
    }

    // Ticks until pred holds, at most for limit ticks; returns pred().
    template <typename Pred> bool TickUntil(Pred pred, int limit = 400) {
        for (int n = 0; n < limit && !pred(); ++n) {
            Tick();
            WaitUntil([] { return false; }, 2);
        }
        return pred();
    }

    // A click on button with the lobby gone ends the program, as handing the screen back to a
    // lobby that is not there does.
    void ExpectClickEndsTheProgramWithTheLobbyGone(QWidget& button) {
        lobbies.lobby.Stop();
        EXPECT_EXIT(
            {
                QTest::mouseClick(&button, Qt::LeftButton);
                std::exit(1); // not reached when the program ends
            },
            testing::ExitedWithCode(0), "");
    }

    int LobbyPosts(quint32 msg) { return lobbies.Logged(PostLogLine(msg)); }

    // Whether at has read everything the client wrote to it: on an open connection nothing is
    // left unsent on the client's side or unread on the server's; a closed one the server has
    // seen closed, and it reads all that came before the close.
    bool HeardEverything(const TableServer& at) {
        const QTcpSocket& socket = app.connection.Socket();
        if (socket.state() == QAbstractSocket::ConnectedState)
            return UnsentBytes(socket) == 0 && at.AllRead();
        return !at.IsConnected();
    }

    std::vector<GamePacket> ReceivedOfType(quint8 type) const {
        std::vector<GamePacket> packets;
        for (const GamePacket& packet : server.Received())
            if (MessageType(packet) == type)
                packets.push_back(packet);
        return packets;
    }

    // The client's link is the assembly's, on the lobby's endpoint folder.
    LobbyPair lobbies;
    ClientAssembly app{Parts(lobbies.dir.path())};
    ClientState& state = app.state;
    MainForm& form = app.form;
    LobbyLink& lobby = app.lobby;
    GameConnection& connection = app.connection;
    Dispatcher& dispatcher = app.dispatcher;
    Pump& pump = app.pump;
    TableLeave& leave = app.leave;
    Reconnection& reconnection = app.reconnection;
    TableServer server;
    QStringList notices;
    int handledLobbyMessages = 0;
};

} // namespace corvana::test
