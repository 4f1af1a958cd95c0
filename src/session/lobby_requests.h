#pragma once

#include <QObject>
#include <QtGlobal>
#include <optional>

namespace corvana {

struct ClientState;
class GameConnection;
class LobbyLink;
class MainForm;
class Reconnection;
class Socks5Connector;
class TableLeave;

// Answers the lobby's requests, which arrive only over the lobby link: whether a hand runs,
// leave when idle, leave now, and connect again.
class LobbyRequests : public QObject {
    Q_OBJECT

public:
    LobbyRequests(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                  LobbyLink& lobby, MainForm& form, TableLeave& leave, Reconnection& reconnection,
                  QObject* parent = nullptr);

    // Handles one lobby message; numbers that are not requests are ignored.
    void LobbyWndProc(quint32 msg);

private:
    void AnswerHandQuery();
    void LeaveWhenIdle();
    // Leaves, then tells the lobby the client has left.
    void LeaveAndAnswer();
    void LeaveNow();
    void AnswerLeavesDue();
    void ConnectAgain();
    void CarryOutConnectAgain();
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
    // Leave orders whose answer has not gone to the lobby yet.
    int leaveAnswersDue_ = 0;
    // A "connect again" is carried out, and another came meanwhile.
    bool connectingAgain_ = false;
    bool connectAgainDue_ = false;
    // The session whose hand the lobby's own attempt is resuming, while that attempt runs.
    std::optional<quint32> resumingIn_;
};

} // namespace corvana
