// The browser's libraries are loaded with the first advert page, not at the start: the client
// connects and logs in without them.
#include "client_run.h"

#include <QFile>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kLoginMs = 60000;
constexpr int kPageMs = 60000;
// The login reply, which names the advert page, comes this long after the login.
constexpr int kReplyDelayMs = 3000;

bool Mapped(qint64 pid, const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(BrowserLibraryRun, TheClientLogsInWithoutWebEngineAndLoadsItForTheAdvertPage) {
    ClientRun run;
    ASSERT_EQ(run.Start({QStringLiteral("--play"), QStringLiteral("--hands"), QStringLiteral("0"),
                         QStringLiteral("--delay"), QString::number(kReplyDelayMs)}),
              QString());
    const qint64 pid = run.ClientPid(kLoginMs);
    ASSERT_NE(pid, 0) << run.StopLobby().toStdString();
    ASSERT_TRUE(run.WaitForServerOutput("client logged in", kLoginMs))
        << run.ServerOutput().toStdString();
    EXPECT_FALSE(Mapped(pid, "libQt6WebEngineCore"));
    EXPECT_FALSE(Mapped(pid, "libcorvana-browser"));

    ASSERT_TRUE(run.WaitForServerOutput("site request /ad/table", kPageMs))
        << run.ServerOutput().toStdString();
    EXPECT_TRUE(Mapped(pid, "libcorvana-browser"));
    EXPECT_TRUE(Mapped(pid, "libQt6WebEngineCore"));
    run.StopLobby();
}

} // namespace
} // namespace corvana::test
