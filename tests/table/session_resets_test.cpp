// The session resets: each feature's reset runs once at every leave, the login runs those that
// are safe there, and a wiring mistake stops the assembly at once.
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "support/captured_log.h"
#include "table/session_resets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvana {
namespace {

// Exercises SessionResets through a fixture whose steps record their names in ran, in the order
// they run. The members are built in declaration order because each one takes the previous: the
// lobby link, then the fault trap over it, then the resets over the trap. Add registers a step
// that appends its own name, so tests compare ran against the order RunAtLeave and RunAtLogin call
// the steps.
struct SessionResetsTest : testing::Test {
    void Add(const std::string& name, ResetWhen when) {
        resets.Add(name, when, [this, name] { ran.push_back(name); });
    }

    QTemporaryDir lobbyDir;
    LobbyLink lobby{lobbyDir.path()}; // no title: a fault restores nothing
    FaultTrap trap{lobby};
    SessionResets resets{trap};
    std::vector<std::string> ran;
};

TEST_F(SessionResetsTest, TheLeaveRunsEveryResetAndTheLoginThoseSafeThere) {
    Add("score windows", ResetWhen::LeaveAndLogin);
    Add("exit confirmation", ResetWhen::LeaveOnly);
    Add("tournament", ResetWhen::LeaveAndLogin);

    resets.RunAtLeave();
    // The leave runs every step in the order added; the login then skips the LeaveOnly step.
    EXPECT_EQ(ran, (std::vector<std::string>{"score windows", "exit confirmation", "tournament"}));
    ran.clear();
    resets.RunAtLogin();
    EXPECT_EQ(ran, (std::vector<std::string>{"score windows", "tournament"}));
}

TEST_F(SessionResetsTest, AResetAddedTwiceOrWithoutAStepIsRefused) {
    Add("chat box", ResetWhen::LeaveAndLogin);
    // A second step with the same name is refused even with a different ResetWhen, and so is an
    // empty function. Neither refusal displaces the first entry, so the leave runs "chat box"
    // once.
    EXPECT_THROW(Add("chat box", ResetWhen::LeaveOnly), std::logic_error);
    EXPECT_THROW(resets.Add("prize bar", ResetWhen::LeaveAndLogin, {}), std::logic_error);
    resets.RunAtLeave();
    EXPECT_EQ(ran, std::vector<std::string>{"chat box"});
}

TEST_F(SessionResetsTest, AResetThatFailsIsNamedAndTheOthersStillRun) {
    Add("chat box", ResetWhen::LeaveAndLogin);
    resets.Add("hand", ResetWhen::LeaveAndLogin, [] { throw std::runtime_error("card index"); });
    Add("prize bar", ResetWhen::LeaveAndLogin);

    // Both runs are checked through member-function pointers. Each pass clears ran and opens a
    // fresh CapturedLog, so the "name stopped: message" line must appear on every run, not just
    // the first.
    for (const auto run : {&SessionResets::RunAtLeave, &SessionResets::RunAtLogin}) {
        ran.clear();
        const test::CapturedLog log;
        (resets.*run)();
        EXPECT_EQ(ran, (std::vector<std::string>{"chat box", "prize bar"}));
        EXPECT_TRUE(log.Holds(QStringLiteral("hand stopped: card index")))
            << log.Lines().join(u'\n').toStdString();
    }
}

} // namespace
} // namespace corvana
