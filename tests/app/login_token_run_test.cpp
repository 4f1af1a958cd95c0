// The lobby hands the client its login token on the command line; once the client has read it,
// the process list must not show it to the machine's other users.
#include "client_run.h"
#include "support/lobby/client_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kLoginMs = 60000;

QByteArray CommandLineOf(qint64 pid) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
}

TEST(LoginTokenRun, TheProcessListShowsTheCommandLineWithoutTheToken) {
    ClientRun run;
    ASSERT_EQ(run.Start({QStringLiteral("--login")}), QString());
    const qint64 pid = run.ClientPid(kLoginMs);
    ASSERT_NE(pid, 0) << run.StopLobby().toStdString();
    ASSERT_TRUE(run.WaitForServerOutput("logged in", kLoginMs)) << run.ServerOutput().toStdString();
    const QByteArray shown = CommandLineOf(pid).replace('\0', ' ');
    run.StopLobby();
    EXPECT_TRUE(shown.contains("player1$")) << "not the client's command line: " << shown.data();
    EXPECT_TRUE(shown.contains("$127.0.0.1$")) << shown.data();
    EXPECT_FALSE(shown.contains(kClientLoginToken)) << shown.data();
}

} // namespace
} // namespace corvana::test
