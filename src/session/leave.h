#pragma once

#include <functional>

namespace corvana {

struct ClientState;
class GameConnection;
class MainForm;
class WaitService;

// What a leave resets in parts of the client that keep their own windows or state; the table
// window, the connection and the shared state are reset here. An empty step does nothing.
struct LeaveSteps {
    // The double-click stamp of the table's own input handling.
    std::function<void()> clearDoubleClickStamp;
    // The running score table and the score sheet emptied and hidden.
    std::function<void()> clearScoreWindows;
    std::function<void()> clearChatHistory;
    // Every side window of the table put away.
    std::function<void()> putAwaySideWindows;
    // The tournament buttons and panels hidden and disabled.
    std::function<void()> hideTournamentControls;
    std::function<void()> initPrizeUI;
    std::function<void()> initJadeTask;
};

// The two halves of leaving the table. SendLeave tells the server (when the connection is
// open), stops the pump and pauses; ResetSession closes the connection and puts the window and
// the shared state back to how they were before a login. Every reset starts a new session
// epoch, so handlers that were waiting when it ran stop after their wait.
class TableLeave {
public:
    // The pause after the leave message, with events running: the server reads it before
    // the connection closes.
    static constexpr double kLeavePauseSeconds = 0.4;
    // How long the reset lets a closing connection flush before it cuts it.
    static constexpr int kCloseWaitMs = 3000;

    TableLeave(ClientState& state, GameConnection& connection, MainForm& form, WaitService& waits);

    LeaveSteps& Steps() { return steps_; }

    // False when a reset ran during the pause: that leave has done the rest.
    [[nodiscard]] bool SendLeave();
    void ResetSession();

private:
    void StopPumpTasks();
    // False when another reset ran while the connection closed.
    bool CloseConnection();
    void ClearSeats();

    ClientState& state_;
    GameConnection& connection_;
    MainForm& form_;
    WaitService& waits_;
    LeaveSteps steps_;
};

} // namespace corvana
