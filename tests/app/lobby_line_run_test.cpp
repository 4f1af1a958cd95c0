// The lobby's line as the real program takes it: a field may hold words that Qt reads as its
// own options, and a lobby that does not quote the line hands them over as arguments of their
// own. They stay the lobby's text: Qt never sees them.
#include "client_run.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kLoginMs = 60000;

// A platform plugin that does not exist, a folder to load plugins from and a layout direction:
// given to Qt, the first alone keeps the client from starting.
TEST(LobbyLineRun, QtOptionsInALobbyFieldStayTheLobbysText) {
    ClientRun run;
    ASSERT_EQ(
        run.StartWithLineCutAtBlanks(
            {QStringLiteral("--login")},
            QStringLiteral("一号桌 -platform nowhere -platformpluginpath /nonexistent -reverse")),
        QString());
    ASSERT_NE(run.ClientPid(kLoginMs), 0) << run.StopLobby().toStdString();
    EXPECT_TRUE(run.WaitForServerOutput("logged in", kLoginMs))
        << run.ServerOutput().toStdString() << run.StopLobby().toStdString();
}

} // namespace
} // namespace corvana::test
