#pragma once

#include <QObject>

namespace corvana {

struct ClientState;
class GameConnection;
class MainForm;
class Reconnection;
class SessionResets;
class WaitService;

// The two halves of leaving the table. SendLeave tells the server (when the connection is
// open), stops the pump and pauses; ResetSession ends a running reconnection cycle, closes the
// connection, puts the window, the shared state (the logged-in flag among it) and the login
// packet back to how they were before a login and runs every feature's session reset: what a
// feature holds (the hand, the prize's ready message, the shop's order, the tournament, the shuffle
// display) is put back by that feature's own reset, so the accepted login, which runs them too,
// finds the same whichever way the session before it ended. Every reset starts a new session epoch,
// so handlers that were waiting when it ran stop after their wait.
class TableLeave : public QObject {
    Q_OBJECT

public:
    // The pause after the leave message, with events running: the server reads it before
    // the connection closes.
    static constexpr double kLeavePauseSeconds = 0.4;
    // How long the reset lets a closing connection flush before it cuts it.
    static constexpr int kCloseWaitMs = 3000;

    TableLeave(ClientState& state, GameConnection& connection, Reconnection& reconnection,
               MainForm& form, WaitService& waits, const SessionResets& resets);

    // False when a reset ran during the pause: that leave has done the rest.
    [[nodiscard]] bool SendLeave();
    // The one end of a session, whatever the route and the moment: the leave's own steps, then
    // every feature's reset (the hand's among them). False when another reset ran while the
    // connection closed: that one has done the rest.
    bool ResetSession();

    // A leave is under way: its pause after the leave message or its reset runs, with events.
    bool Leaving() const { return leavesUnderWay_ > 0; }

signals:
    // The last leave under way has ended, however it ended. Emitted while its handler still
    // runs (between a route's two halves among others): connect it queued.
    void LeaveEnded();

private:
    class UnderWay;

    void StopPumpTasks();
    // False when another reset ran while the connection closed.
    bool CloseConnection();
    void ClearSeats();

    ClientState& state_;
    GameConnection& connection_;
    Reconnection& reconnection_;
    MainForm& form_;
    WaitService& waits_;
    const SessionResets& resets_;
    int leavesUnderWay_ = 0; // a leave may run inside another one's wait
};

} // namespace corvana
