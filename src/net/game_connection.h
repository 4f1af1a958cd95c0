#pragma once

#include "protocol/game_packet.h"
#include "protocol/net_state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QTcpSocket>

namespace corvana {

class FaultTrap;
class LobbyLink;

// What a new connection finds in the rings. A new session starts with both empty: half a packet
// an old connection left would frame every packet of the new one behind it, and what was queued
// for the old table is no business of the new server's. A reconnection carries its session on:
// the packets received whole are still its hand's and are handled in order (a player's leaving
// held back until the settlement among them), and only the part of one that the lost connection
// cut is dropped; the queued packets stay, the pump dropping what it takes while the link is down
// and sending the rest behind the reconnect message.
enum class ConnectionFor { NewSession, Reconnection };

// The one TCP connection to the game server. Arriving bytes go into the receive ring (or,
// while a proxy handshake runs, out through HandshakeBytes); packets leave only through
// WritePacket, called by the pump for queued packets and directly for the login and leave.
class GameConnection : public QObject {
    Q_OBJECT

public:
    // The socket's arrivals and closing are handled through trap.
    GameConnection(NetState& net, LobbyLink& lobby, FaultTrap& trap, QObject* parent = nullptr);

    QTcpSocket& Socket() { return socket_; }
    bool IsConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    // Drops the connection of the moment, if any, leaves in the rings what purpose keeps and
    // opens a new one to host (the game server, or the proxy in front of it).
    void Open(const QString& host, quint16 port, ConnectionFor purpose);

    // Writes one packet straight to the socket; false (nothing written) when not connected.
    bool WritePacket(const GamePacket& packet);

    // Stamps the login packet with the sequence bytes current now and writes it.
    bool SendLoginPacket();

    // Connected, and the login packet (the login, or the reconnect message) has not gone out on
    // this connection yet. Queued packets wait meanwhile: the server reads the login first, and
    // through a proxy the connection still carries the handshake.
    bool LoginDue() const { return IsConnected() && loginDue_; }

    // Game bytes for the receive ring: what the socket delivers once the tunnel is ready, and
    // what arrived behind the proxy's CONNECT reply.
    void StoreGameBytes(QByteArrayView bytes);

signals:
    // Bytes that arrived while the tunnel was not ready yet, for the proxy handshake.
    void HandshakeBytes(const QByteArray& bytes);

private:
    void OnDataArrival();
    void OnPeerClosed();

    NetState& net_;
    LobbyLink& lobby_;
    QTcpSocket socket_;
    bool loginDue_ = false; // Open sets it, the login packet's sending clears it
};

} // namespace corvana
