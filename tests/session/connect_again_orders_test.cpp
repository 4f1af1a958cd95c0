// The lobby's "connect again" orders that come while one is carried out, here inside its wait for
// a proxy that does not answer: none starts inside the running one, where each would nest one
// more wait; those that came are carried out once more after it, as the lobby's last word,
// unless a leave order came after them. Every leave order is answered once.
#include "session/session_fixture.h"
#include "support/stalled_port.h"

namespace corvana {
namespace {

using test::WaitUntil;

struct OrdersCase {
    const char* label;
    int connectsBefore; // "connect again" orders before the leave order
    bool leave;         // the lobby's leave order
    int connectsAfter;  // and after it
    int connections;    // connections the client opens in all
    int leaveAnswers;
};

void PrintTo(const OrdersCase& c, std::ostream* os) {
    *os << c.label;
}

class ConnectAgainOrders : public test::SessionFixture,
                           public testing::WithParamInterface<OrdersCase> {};

TEST_P(ConnectAgainOrders, WhileOneWaitsForTheProxyNestNoWait) {
    const OrdersCase& c = GetParam();
    const test::StalledPort proxyPort;
    ASSERT_NE(proxyPort.Port(), 0);
    state.connection.ProxyType = kProxySocks5;
    state.connection.ProxyHost = QStringLiteral("127.0.0.1");
    state.connection.ProxyPort = proxyPort.Port();
    int connections = 0;
    QObject::connect(&connection.Socket(), &QAbstractSocket::stateChanged,
                     [&connections](QAbstractSocket::SocketState now) {
                         connections += now == QAbstractSocket::ConnectingState;
                     });

    // The lobby's "done" does not say that the client has read the orders: each group is given
    // only once the client has handled the one before, all of them inside the running one's wait,
    // so a leave never ends that wait ahead of the orders meant to come after it.
    waits.DuringNextWait([&] {
        FromLobby(WM_LOBBY_RECONNECT, c.connectsBefore);
        FromLobby(WM_LOBBY_IDLE, c.leave ? 1 : 0);
        FromLobby(WM_LOBBY_RECONNECT, c.connectsAfter);
    });
    FromLobby(WM_LOBBY_RECONNECT);
    ASSERT_FALSE(waits.HookPending()) << "the request did not wait for the proxy";
    const int orders = 1 + c.connectsBefore + (c.leave ? 1 : 0) + c.connectsAfter;
    ASSERT_TRUE(WaitUntil([&] { return handledLobbyMessages == orders; }));

    EXPECT_LE(waits.DeepestNesting(), c.leave ? 2 : 1) << "the orders nested their waits";
    EXPECT_EQ(connections, c.connections);
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), c.leaveAnswers);
}

INSTANTIATE_TEST_SUITE_P(Session, ConnectAgainOrders,
                         testing::Values(OrdersCase{"ManyConnectAgain", 300, false, 0, 2, 0},
                                         OrdersCase{"ConnectAgainThenALeave", 50, true, 0, 1, 1},
                                         OrdersCase{"ALeaveThenConnectAgain", 0, true, 50, 2, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
