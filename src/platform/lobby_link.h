#pragma once

#include "platform/lobby_wire.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QTimer>

namespace corvana {

class FaultTrap;

// The client's side of the link to the lobby, which is a separate program found by its title.
// The lobby listens on a local socket named after its title; whatever listens there is the
// lobby, and messages from the lobby arrive only over connections this class opened to it.
class LobbyLink : public QObject {
    Q_OBJECT

public:
    // How long a restore or minimise waits for a lobby that has stopped answering.
    static constexpr int kReplyTimeoutMs = 5000;

    explicit LobbyLink(QString endpointDir = DefaultLobbyDir(), QObject* parent = nullptr);
    ~LobbyLink() override;

    // Set once by start-up; until then restore and minimise do nothing.
    void SetLobbyTitle(const QString& title);
    const QString& LobbyTitle() const { return lobbyTitle_; }

    // The lobby lookup every caller uses: something listens under the title right now.
    bool LobbyFound() const;

    // Posts msg when the lobby is found and returns without waiting for it; else does nothing.
    void PostToLobby(quint32 msg);
    // With a blank title: nothing. Lobby found: it restores (minimises) its window and this
    // returns once it has, or after kReplyTimeoutMs. Lobby not found: the program ends.
    void RestoreLobby();
    void MinimizeLobby();

    // Keeps a connection open to the lobby over which its messages arrive as LobbyMessage;
    // a lobby that goes away and comes back under the same title is found again. What the
    // lobby sends is outside input, so the connection's events run through trap.
    void StartReceiving(FaultTrap& trap);

signals:
    void LobbyMessage(quint32 msg);

private:
    QString Endpoint() const;
    void SendWindowCommand(quint32 command);
    void WireReceiver(FaultTrap& trap);
    void ConnectReceiver();
    void ReadReceiver();

    QString endpointDir_;
    QString lobbyTitle_;
    bool receiving_ = false;
    bool receiverWired_ = false;
    QLocalSocket receiver_;
    QByteArray receiverInbox_;
    QTimer receiverRetry_;
};

} // namespace corvana
