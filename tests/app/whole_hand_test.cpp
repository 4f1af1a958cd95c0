// The program as the lobby starts it, against the table server's playing mode: nobody touches
// the client, so every call and play is the turn clock's, and the server judges each one.
#include "client_run.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kHandMs = 240000;

TEST(WholeHand, TheClockPlaysAHandTheServerAccepts) {
    ClientRun run;
    ASSERT_EQ(run.Start({QStringLiteral("--seat=4"), QStringLiteral("--turn-seconds=1"),
                         QStringLiteral("--delay=0"), QStringLiteral("--seed=3")}),
              QString());
    const bool finished = run.WaitForServer(kHandMs);
    const QByteArray client = run.StopLobby();
    ASSERT_TRUE(finished) << "the hand did not end; client said:\n" << client.toStdString();
    EXPECT_EQ(run.ServerExitCode(), 0) << run.ServerOutput().toStdString();
    EXPECT_TRUE(run.ServerOutput().contains("hand over, 0 refused"))
        << run.ServerOutput().toStdString();
    EXPECT_FALSE(client.contains("stopped")) << client.toStdString();
}

} // namespace
} // namespace corvana::test
