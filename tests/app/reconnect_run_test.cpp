// The connection dies in the middle of a trick: the client, left to its clock, must come back
// on its own within two attempts, directly or through a real SOCKS5 server, and finish the hand
// in a way the server accepts.
#include "client_run.h"
#include "support/socks_proxy/microsocks.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kHandMs = 240000;

// The client's third play comes after away mode has started, so the drop hits a trick in full
// swing rather than the calling phase. Nobody presses 开始: the hand is dealt at the login.
const QStringList kDroppingServer{QStringLiteral("--play"),
                                  QStringLiteral("--deal-at-login"),
                                  QStringLiteral("--seat=4"),
                                  QStringLiteral("--turn-seconds=1"),
                                  QStringLiteral("--delay=0"),
                                  QStringLiteral("--seed=3"),
                                  QStringLiteral("--drop-after-play=3")};

void ExpectHandFinishedAfterOneReconnection(ClientRun& run) {
    const bool finished = run.WaitForServer(kHandMs);
    const QByteArray client = run.StopLobby();
    const QByteArray server = run.ServerOutput();
    ASSERT_TRUE(finished) << "the hand did not end; server said:\n"
                          << server.toStdString() << "client said:\n"
                          << client.toStdString();
    EXPECT_EQ(run.ServerExitCode(), 0) << server.toStdString();
    // Every reconnect message that reached the server was accepted, and one was enough.
    EXPECT_EQ(server.count("reconnected\n"), 1) << server.toStdString();
    EXPECT_FALSE(server.contains("refused:")) << server.toStdString();
    EXPECT_TRUE(server.contains("hand over, 0 refused")) << server.toStdString();
    EXPECT_FALSE(client.contains("stopped")) << client.toStdString();
}

TEST(ReconnectRun, TheClientComesBackDirectlyAndFinishesTheHand) {
    ClientRun run;
    ASSERT_EQ(run.Start(kDroppingServer), QString());
    ExpectHandFinishedAfterOneReconnection(run);
}

TEST(ReconnectRun, TheClientComesBackThroughSocks5AndFinishesTheHand) {
    Microsocks proxy;
    ASSERT_TRUE(proxy.Start({})) << "microsocks is missing or did not start";
    ClientRun run;
    ASSERT_EQ(run.Start(kDroppingServer, proxy.Port()), QString());
    ExpectHandFinishedAfterOneReconnection(run);
}

} // namespace
} // namespace corvana::test
