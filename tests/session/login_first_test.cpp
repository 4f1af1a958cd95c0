// A connection's first packet is its login. A leave that comes after "connect again" has opened
// the connection and before the login went out (the lobby's order, or the player's confirmation)
// has nothing to tell the server: directly the server hears nothing at all, and through a proxy
// nothing but the client's own handshake reaches the proxy.
#include "session/session_fixture.h"
#include "support/socks_proxy/test_socks_proxy.h"

#include <QTest>

namespace corvana {
namespace {

using test::WaitUntil;

enum class LeaveBy { LobbyOrder, PlayersConfirmation };

struct LoginFirstCase {
    const char* label;
    bool throughProxy;
    LeaveBy leaveBy;
};

void PrintTo(const LoginFirstCase& c, std::ostream* os) {
    *os << c.label;
}

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

class LoginFirst : public test::SessionFixture, public testing::WithParamInterface<LoginFirstCase> {
protected:
    void Leave(LeaveBy by) {
        switch (by) {
        case LeaveBy::LobbyOrder:
            FromLobby(WM_LOBBY_IDLE);
            return;
        case LeaveBy::PlayersConfirmation:
            Click(form.ImgClose[0]);
            frmExit* window = app.exitConfirmation.WindowIfCreated();
            ASSERT_NE(window, nullptr) << "the close mark opened no confirmation";
            Click(window->pbCloseMe);
            return;
        }
    }

    // A proxy that takes the connection and never answers: the handshake stays open.
    test::TestSocksProxy proxy{test::TestSocksProxy::Hung()};
};

TEST_P(LoginFirst, ALeaveBeforeTheLoginSendsNothing) {
    const LoginFirstCase& c = GetParam();
    if (c.throughProxy) {
        ASSERT_TRUE(proxy.Listen());
        state.connection.ProxyType = kProxySocks5;
        state.connection.ProxyHost = QStringLiteral("127.0.0.1");
        state.connection.ProxyPort = proxy.Port();
    }
    FromLobby(WM_LOBBY_RECONNECT);
    // No pump tick runs meanwhile, so the login step has not sent the login yet.
    ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    ASSERT_NO_FATAL_FAILURE(Leave(c.leaveBy));
    ASSERT_TRUE(WaitUntil(
        [&] { return connection.Socket().state() == QAbstractSocket::UnconnectedState; }));
    // What the client wrote has reached its peer, which has seen the connection closed.
    ASSERT_TRUE(WaitUntil([&] {
        return c.throughProxy ? proxy.Closed() == proxy.Connections() : HeardEverything(server);
    }));

    if (c.throughProxy) {
        EXPECT_EQ(proxy.Heard(), QByteArray("\x05\x02\x00\x02", 4))
            << "more than the greeting went into the handshake";
    } else {
        ASSERT_EQ(server.Connections(), 1);
        EXPECT_TRUE(server.Received().empty())
            << "the server heard a packet of type " << int(MessageType(server.Received()[0]))
            << " before any login";
    }
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), c.leaveBy == LeaveBy::LobbyOrder ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Session, LoginFirst,
    testing::Values(
        LoginFirstCase{"LobbyOrderDirect", false, LeaveBy::LobbyOrder},
        LoginFirstCase{"LobbyOrderThroughSocks5", true, LeaveBy::LobbyOrder},
        LoginFirstCase{"PlayersConfirmationDirect", false, LeaveBy::PlayersConfirmation},
        LoginFirstCase{"PlayersConfirmationThroughSocks5", true, LeaveBy::PlayersConfirmation}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
