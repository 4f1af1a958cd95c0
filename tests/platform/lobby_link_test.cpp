// The lobby link against the stand-in lobby running as a separate program.
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "support/lobby/lobby_process.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>

namespace corvana {
namespace {

const QString kTitle = QString::fromUtf8("Velmora山庄");

// dir_ is declared before lobby and link because both are built from its path, and members are
// built in declaration order. The trap is built from link, so it must come after link.
class LobbyLinkTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Every test starts with this title, and some tests change it afterwards.
        link.SetLobbyTitle(kTitle);
    }

    QTemporaryDir dir_;
    test::LobbyProcess lobby{QStringLiteral(TEST_LOBBY_PROGRAM), dir_.path()};
    LobbyLink link{dir_.path()};
    FaultTrap trap{link};
};

TEST_F(LobbyLinkTest, PostRestoreAndMinimiseArrive) {
    ASSERT_TRUE(lobby.Start(kTitle));
    // Once Start has succeeded, the link finds the lobby by its title.
    EXPECT_TRUE(link.LobbyFound());
    link.PostToLobby(WM_LOBBY_HANDSTART);
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("post 0x467")));
    link.RestoreLobby();
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("restore")));
    link.MinimizeLobby();
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("minimize")));
}

TEST_F(LobbyLinkTest, OnlyTheExactTitleIsTheLobby) {
    // The lobby's title has one extra trailing space, so no trimming or loose match lets the link
    // find it.
    ASSERT_TRUE(lobby.Start(kTitle + QLatin1Char(' ')));
    EXPECT_FALSE(link.LobbyFound());
    link.PostToLobby(WM_LOBBY_IDLE); // nobody there: nothing happens
    link.SetLobbyTitle(kTitle + QLatin1Char(' '));
    link.PostToLobby(WM_LOBBY_BUSY);
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("post 0x465")));
    // The post made before the title changed reached no one, so only the later post appears in the
    // log.
    EXPECT_FALSE(lobby.Lines().contains(QStringLiteral("post 0x400")));
}

TEST_F(LobbyLinkTest, ALobbyClosedAndReopenedIsFoundAgain) {
    ASSERT_TRUE(lobby.Start(kTitle));
    ASSERT_TRUE(lobby.Command(QStringLiteral("close")));
    // While the lobby is closed it cannot be found, and the post made then is lost, as the check
    // of the log shows.
    EXPECT_FALSE(link.LobbyFound());
    link.PostToLobby(WM_LOBBY_QUERY);
    ASSERT_TRUE(lobby.Command(QStringLiteral("open")));
    EXPECT_TRUE(link.LobbyFound());
    link.PostToLobby(WM_LOBBY_RECONNECT);
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("post 0x16")));
    EXPECT_FALSE(lobby.Lines().contains(QStringLiteral("post 0x303")));
}

// A test reads the lobby's log once a command is done, so the answer must come after every post
// made before the command, also when the lobby gets to both at once: here it is stopped while
// the posts and the command are made, and goes on only then.
TEST_F(LobbyLinkTest, ACommandIsDoneAfterThePostsMadeBeforeIt) {
    ASSERT_TRUE(lobby.Start(kTitle));
    // The stopped lobby cannot read anything, so the three posts and the command all wait for it
    // together.
    ASSERT_EQ(::kill(static_cast<pid_t>(lobby.ProcessId()), SIGSTOP), 0);
    link.PostToLobby(WM_LOBBY_IDLE);
    link.PostToLobby(WM_LOBBY_BUSY);
    link.PostToLobby(WM_LOBBY_HANDSTART);
    // The resume is scheduled rather than sent at once, so that the command is already on its way
    // when the lobby wakes.
    QTimer::singleShot(50, [&] { ::kill(static_cast<pid_t>(lobby.ProcessId()), SIGCONT); });
    ASSERT_TRUE(lobby.Command(QStringLiteral("answer")));
    // Each post must appear exactly once: it is neither lost nor doubled by being handled
    // alongside the command.
    for (const char* line : {"post 0x400", "post 0x465", "post 0x467"})
        EXPECT_EQ(lobby.Count(QString::fromLatin1(line)), 1) << line;
}

TEST_F(LobbyLinkTest, TheLobbysMessagesReachTheReceiverAcrossAReopen) {
    ASSERT_TRUE(lobby.Start(kTitle));
    test::SignalWaiter received(&link, &LobbyLink::LobbyMessage);
    link.StartReceiving(trap);
    // The lobby logs listen once the receiver is connected, and a message sent before then could
    // not be received.
    ASSERT_TRUE(lobby.WaitForLine(QStringLiteral("listen")));
    ASSERT_TRUE(lobby.Command(QStringLiteral("send 0x303")));
    ASSERT_TRUE(received.Wait(1));

    ASSERT_TRUE(lobby.Command(QStringLiteral("close")));
    ASSERT_TRUE(lobby.Command(QStringLiteral("open")));
    // The count of 2 waits for a second listen line, which shows the receiver connected again to
    // the reopened lobby by itself.
    ASSERT_TRUE(lobby.WaitForLine(QStringLiteral("listen"), 2));
    ASSERT_TRUE(lobby.Command(QStringLiteral("send 0x400")));
    ASSERT_TRUE(received.Wait(2));
    // The signals arrive in the order the lobby sent them, one from before the reopen and one from
    // after it.
    EXPECT_EQ(received.spy().at(0).at(0).toUInt(), WM_LOBBY_QUERY);
    EXPECT_EQ(received.spy().at(1).at(0).toUInt(), WM_LOBBY_IDLE);
}

// In the sanitizer build a freed list read on the way out fails the lobby's exit.
TEST_F(LobbyLinkTest, TheLobbyQuitsCleanlyWhileAClientIsConnected) {
    ASSERT_TRUE(lobby.Start(kTitle));
    link.StartReceiving(trap);
    ASSERT_TRUE(lobby.WaitForLine(QStringLiteral("listen")));
    ASSERT_TRUE(lobby.Command(QStringLiteral("quit")));
    // The lobby's error output is printed on failure, so a sanitizer report shows up in the test
    // log.
    EXPECT_EQ(lobby.WaitForExit(), 0) << lobby.ErrorOutput().toStdString();
}

TEST_F(LobbyLinkTest, AHungLobbyDoesNotHangTheClient) {
    ASSERT_TRUE(lobby.Start(kTitle));
    ASSERT_TRUE(lobby.Command(QStringLiteral("hang")));
    QElapsedTimer elapsed;
    elapsed.start();
    link.RestoreLobby();
    // The call gives up after about the reply timeout; the 100 ms of slack allows for a timer that
    // fires a little early.
    EXPECT_GE(elapsed.elapsed(), LobbyLink::kReplyTimeoutMs - 100);
    // Even though the reply never came, the restore request still reached the lobby.
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("restore")));
}

TEST_F(LobbyLinkTest, TheLobbyStartsTheClientWithItsCommandLine) {
    // The lobby starts the client from this command line and logs the client's output and its
    // exit. The dollar signs must come through unchanged.
    ASSERT_TRUE(lobby.Start(kTitle, {QStringLiteral("/bin/echo"), QStringLiteral("a$b$ c$")}));
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("a$b$ c$")));
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("client exited 0")));
}

// A crash is told apart from an exit with that number, and the client's process id comes first.
TEST_F(LobbyLinkTest, TheLobbyTellsTheClientsProcessAndAnEndByASignal) {
    ASSERT_TRUE(lobby.Start(kTitle, {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                     QStringLiteral("echo pid $$; kill -SEGV $$")}));
    EXPECT_TRUE(lobby.WaitForLine(QStringLiteral("client killed by signal 11")));
    EXPECT_EQ(lobby.Count(QStringLiteral("client exited 11")), 0);
    const QStringList lines = lobby.Lines();
    const auto started = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("client started "));
    });
    ASSERT_NE(started, lines.end());
    // The 15 characters of "client started " are cut off, leaving the process id the lobby
    // reported. The shell printed its own id after "pid ", so the two must match.
    EXPECT_TRUE(lines.contains(QStringLiteral("pid ") + started->mid(15)));
}

TEST(LobbyLinkWithoutLobby, RestoreEndsTheProgram) {
    QTemporaryDir dir;
    LobbyLink link(dir.path());
    link.SetLobbyTitle(kTitle);
    link.PostToLobby(WM_LOBBY_RECONNECT); // not found: nothing
    // With no lobby, each call ends the program with code 0. EXPECT_EXIT runs each one in a child
    // process, so the test itself goes on.
    EXPECT_EXIT(link.RestoreLobby(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(link.MinimizeLobby(), testing::ExitedWithCode(0), "");
}

TEST_F(LobbyLinkTest, ABlankTitleRestoresAndMinimisesNothing) {
    const QString blank = QStringLiteral("  ");
    ASSERT_TRUE(lobby.Start(blank));
    link.SetLobbyTitle(blank);
    link.RestoreLobby();
    link.MinimizeLobby();
    link.PostToLobby(WM_LOBBY_IDLE); // the post still looks the title up as it is
    // The post is sent last and awaited, so by the time it is logged the lobby has had the chance
    // to log a restore or minimize sent before it.
    ASSERT_TRUE(lobby.WaitForLine(QStringLiteral("post 0x400")));
    EXPECT_FALSE(lobby.Lines().contains(QStringLiteral("restore")));
    EXPECT_FALSE(lobby.Lines().contains(QStringLiteral("minimize")));
}

} // namespace
} // namespace corvana
