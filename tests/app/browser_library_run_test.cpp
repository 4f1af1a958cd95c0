// The browser's libraries are loaded with the first advert page, not at the start: the client
// connects and logs in without them. The client looks for the browser library in its own
// installation only, and a library that is missing or makes no working view leaves the advert
// panes empty while the client plays on.
#include "client_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kLoginMs = 60000;
constexpr int kPageMs = 60000;
// The login reply, which names the advert page, comes this long after the login.
constexpr int kReplyDelayMs = 3000;
// How long a client that has given up its advert pane is watched playing on.
constexpr int kPlaysOnMs = 3000;

bool Mapped(qint64 pid, const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

QStringList SlowLogin() {
    return {QStringLiteral("--play"), QStringLiteral("--hands"), QStringLiteral("0"),
            QStringLiteral("--delay"), QString::number(kReplyDelayMs)};
}

TEST(BrowserLibraryRun, TheClientLogsInWithoutWebEngineAndLoadsItForTheAdvertPage) {
    ClientRun run;
    ASSERT_EQ(run.Start(SlowLogin()), QString());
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

// Where the client's installation holds a browser library, if anywhere.
struct BrowserCase {
    const char* name;
    const char* library;   // copied in under the browser library's name; none when empty
    bool besideTheProgram; // else in lib/ beside the program's folder
    const char* said;      // the line on standard error that says why the panes stay empty
};

class BrowserLibraryFault : public testing::TestWithParam<BrowserCase> {};

// The installation holds the case's library (the build tree's library stays where it is), the
// login reply names the advert page: the panes stay empty, a line says why, and the client goes
// on at the table.
TEST_P(BrowserLibraryFault, LeavesTheAdvertPanesEmptyAndTheClientPlaysOn) {
    const BrowserCase& fault = GetParam();
    QTemporaryDir libraries;
    ASSERT_TRUE(libraries.isValid());
    ClientRun run;
    const QString folder = fault.besideTheProgram ? run.ProgramFolder() : libraries.path();
    if (*fault.library) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(fault.library),
                                QDir(folder).filePath(QStringLiteral(BROWSER_LIBRARY_NAME))));
    }
    run.UseLibraryFolder(*fault.library && !fault.besideTheProgram ? libraries.path() : QString());
    ASSERT_EQ(run.Start(SlowLogin()), QString());
    const qint64 pid = run.ClientPid(kLoginMs);
    ASSERT_NE(pid, 0) << run.StopLobby().toStdString();
    ASSERT_TRUE(run.WaitForLobbyOutput(fault.said, kLoginMs + kPageMs))
        << fault.name << "\n"
        << run.StopLobby().toStdString();
    EXPECT_FALSE(Mapped(pid, "libQt6WebEngineCore")) << fault.name;
    // The build tree's library is never looked for.
    EXPECT_FALSE(Mapped(pid, QDir::cleanPath(QStringLiteral(BUILD_LIBRARY_FOLDER)).toUtf8()))
        << fault.name;
    EXPECT_FALSE(run.WaitForLobbyOutput("client killed", kPlaysOnMs)) << fault.name;
    EXPECT_FALSE(run.WaitForLobbyOutput("client exited", 0)) << run.StopLobby().toStdString();
    run.StopLobby();
}

INSTANTIATE_TEST_SUITE_P(
    Installations, BrowserLibraryFault,
    testing::Values(BrowserCase{"NoLibrary", "", false, "the advert panes stay empty"},
                    BrowserCase{"NoViewBesideTheProgram", NO_VIEW_BROWSER, true,
                                "the browser library made no view"},
                    BrowserCase{"ViewWithoutLoadInLib", MUTE_VIEW_BROWSER, false,
                                "the browser's view does not load pages"}),
    [](const testing::TestParamInfo<BrowserCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana::test
