#pragma once

#include <QObject>
#include <QtGlobal>
#include <deque>
#include <optional>

namespace corvana {

struct ClientState;
class FaultTrap;
class GameConnection;
class LobbyLink;
class MainForm;
class Reconnection;
class Socks5Connector;
class TableLeave;

// Answers the lobby's requests, which arrive only over the lobby link: whether a hand runs,
// leave when idle, leave now, and connect again. The requests are the lobby's orders, carried
// out one at a time in the order they came: one that comes while another or a leave (of any
// route) is carried out waits until that one is done, so no order runs inside another's waits.
class LobbyRequests : public QObject {
    Q_OBJECT

public:
    // Each order runs through trap.
    LobbyRequests(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                  LobbyLink& lobby, MainForm& form, TableLeave& leave, Reconnection& reconnection,
                  FaultTrap& trap, QObject* parent = nullptr);

    // Takes one lobby message; numbers that are not requests are ignored.
    void LobbyWndProc(quint32 msg);

private:
    // An order or a leave is being carried out.
    bool Busy() const;
    void TakeInTurn(quint32 msg);
    // Carries out the waiting orders, oldest first, until none waits or a leave is under way.
    void CarryOutWaiting();
    void CarryOut(quint32 msg);
    void AnswerHandQuery();
    void LeaveWhenIdle();
    // Leaves, then tells the lobby the client has left.
    void LeaveAndAnswer();
    void LeaveNow();
    void ConnectAgain();
    bool ResumesTheHand() const;
    bool ResumeWaitsForTheProxy() const;
    bool SessionUnderWay() const;

    ClientState& state_;
    GameConnection& connection_;
    Socks5Connector& proxy_;
    LobbyLink& lobby_;
    MainForm& form_;
    TableLeave& leave_;
    Reconnection& reconnection_;
    FaultTrap& trap_;
    std::deque<quint32> waiting_;
    bool carryingOut_ = false;
    // The session whose hand the lobby's own attempt is resuming, while that attempt runs.
    std::optional<quint32> resumingIn_;
};

} // namespace corvana
