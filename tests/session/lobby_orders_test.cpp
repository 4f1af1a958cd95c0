// A storm of the lobby's orders, a few hundred of them a few milliseconds apart, arriving while a
// leave or another order is carried out: in a leave's pause after its message (the lobby's leave
// and the player's confirmed one), in a close wait while the socket still connects, and in the
// wait for a proxy. No order runs inside another's wait; each is answered once, in the order the
// orders came, and the client ends where the last one puts it.
#include "session/session_fixture.h"
#include "support/socks_proxy/microsocks.h"
#include "support/stalled_port.h"

#include <QTest>

namespace corvana {
namespace {

using test::WaitUntil;

enum class During { LobbysLeavePause, PlayersLeavePause, CloseWaitWhileConnecting, ProxysWait };

struct StormCase {
    const char* label;
    During during;
    quint32 lastWord; // the order that ends the storm
};

void PrintTo(const StormCase& c, std::ostream* os) {
    *os << c.label;
}

// Each group: connect again (through the proxy, so the login is pending at once), leave when
// idle (answered "login pending"), the hand query (answered "idle"), leave now ("left").
constexpr quint32 kGroup[] = {WM_LOBBY_RECONNECT, WM_LOBBY_QUERY, WM_LOBBY_BUSY, WM_LOBBY_IDLE};
constexpr quint32 kGroupAnswers[] = {WM_LOBBY_LOGINWAIT, WM_LOBBY_IDLE, WM_LOBBY_IDLE};
constexpr int kGroups = 60;

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

class LobbyOrderStorm : public test::SessionFixture, public testing::WithParamInterface<StormCase> {
protected:
    // The storm, each order on its own, so they arrive apart; then the orders that follow it go
    // through a proxy that answers.
    void Storm(quint32 lastWord) {
        for (int group = 0; group < kGroups; ++group)
            for (const quint32 order : kGroup)
                ASSERT_TRUE(SendFromLobby(order));
        ASSERT_TRUE(SendFromLobby(lastWord));
        // The order whose wait this is counts once it is done, after the storm.
        ASSERT_TRUE(WaitUntil([&] { return handledLobbyMessages == Orders(); }));
        UseProxy(working_.Port());
    }

    static int Orders() { return kGroups * static_cast<int>(std::size(kGroup)) + 1; }

    void UseProxy(quint16 port) {
        state.connection.ProxyType = kProxySocks5;
        state.connection.ProxyHost = QStringLiteral("127.0.0.1");
        state.connection.ProxyPort = port;
    }

    // What starts the wait the storm comes in; returns the answers it gives itself.
    std::vector<quint32> Start(During during) {
        switch (during) {
        case During::LobbysLeavePause:
            SitDown();
            FromLobby(WM_LOBBY_IDLE);
            return {WM_LOBBY_IDLE};
        case During::PlayersLeavePause: {
            SitDown();
            Click(form.ImgClose[0]);
            frmExit* window = app.exitConfirmation.WindowIfCreated();
            if (!window)
                return {};
            Click(window->pbCloseMe);
            return {};
        }
        case During::CloseWaitWhileConnecting:
            // The cycle's attempt still connects to a server that does not answer when the lobby
            // orders the leave.
            SitDown();
            server.Append(test::CloseStep{});
            WaitUntil([&] { return !connection.IsConnected(); });
            Tick(2);
            driver.Advance(frmReconnect::kStartMs);
            state.connection.ServerPort = stalled_.Port();
            driver.Advance(frmReconnect::kAttemptMs);
            FromLobby(WM_LOBBY_IDLE);
            return {WM_LOBBY_IDLE};
        case During::ProxysWait:
            UseProxy(stalled_.Port());
            FromLobby(WM_LOBBY_RECONNECT);
            return {};
        }
        return {};
    }

    // The answers in the lobby's log, in the order it took them in.
    std::vector<quint32> Answers() {
        LobbyPosts(WM_LOBBY_IDLE); // reads everything the lobby logged so far
        std::vector<quint32> answers;
        for (const QString& line : lobbies.lobby.Lines())
            for (const quint32 answer : {WM_LOBBY_IDLE, WM_LOBBY_BUSY, WM_LOBBY_LOGINWAIT})
                if (line == test::PostLogLine(answer))
                    answers.push_back(answer);
        return answers;
    }

    test::Microsocks working_;
    test::StalledPort stalled_;
};

TEST_P(LobbyOrderStorm, TakesTheOrdersOneAfterAnotherInTheirOrder) {
    const StormCase& c = GetParam();
    ASSERT_TRUE(working_.Start({})) << "microsocks is missing (scripts/packages lists it)";
    ASSERT_NE(stalled_.Port(), 0);
    waits.DuringNextWait([&] { Storm(c.lastWord); });
    std::vector<quint32> expected = Start(c.during);
    ASSERT_FALSE(waits.HookPending()) << "the storm came in no wait";
    for (int group = 0; group < kGroups; ++group)
        expected.insert(expected.end(), std::begin(kGroupAnswers), std::end(kGroupAnswers));
    if (c.lastWord == WM_LOBBY_IDLE)
        expected.push_back(WM_LOBBY_IDLE);

    // The orders that waited for a leave of another route are taken once its handler is done.
    const auto allAnswered = [&] { return Answers().size() >= expected.size(); };
    ASSERT_TRUE(WaitUntil(allAnswered)) << Answers().size() << " of " << expected.size();
    SettleLobby();
    EXPECT_EQ(waits.DeepestNesting(), 1) << "an order ran inside another one's wait";
    EXPECT_EQ(Answers(), expected);

    if (c.lastWord == WM_LOBBY_IDLE) {
        EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
        EXPECT_FALSE(state.session.LoginPending);
        EXPECT_TRUE(form.isMinimized());
    } else {
        EXPECT_NE(connection.Socket().state(), QAbstractSocket::UnconnectedState);
        EXPECT_TRUE(state.session.LoginPending) << "the last connect again was not carried out";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Session, LobbyOrderStorm,
    testing::Values(
        StormCase{"InTheLobbysLeavePause", During::LobbysLeavePause, WM_LOBBY_RECONNECT},
        StormCase{"InThePlayersLeavePause", During::PlayersLeavePause, WM_LOBBY_IDLE},
        StormCase{"InACloseWaitWhileConnecting", During::CloseWaitWhileConnecting, WM_LOBBY_IDLE},
        StormCase{"InTheProxysWait", During::ProxysWait, WM_LOBBY_RECONNECT}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
