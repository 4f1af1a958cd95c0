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
// while a proxy handshake runs, out through HandshakeBytes). Every packet leaves here: the login
// packet through SendLoginPacket, a queued one through SendNextQueued, any other (the leave)
// through WritePacket; all of them pass the one rule of what may go out (Blocked).
class GameConnection : public QObject {
    Q_OBJECT

public:
    // The socket's arrivals and closing are handled through trap.
    GameConnection(NetState& net, LobbyLink& lobby, FaultTrap& trap, QObject* parent = nullptr);

    QTcpSocket& Socket() { return socket_; }
    bool IsConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    // The game connection is open: directly, the socket's own connection; through a proxy, the
    // tunnel behind it. A connection to the proxy whose tunnel is not open carries no game yet.
    bool GameLinkOpen() const { return IsConnected() && net_.TunnelReady; }
    // The connection to the proxy is open and its handshake runs: the tunnel is not open yet.
    bool HandshakeRunning() const { return IsConnected() && !net_.TunnelReady; }
    // The login packet (the login, or the reconnect message) has gone out on the open
    // connection: the server knows whom what follows comes from.
    bool LoginSent() const { return IsConnected() && !loginDue_; }

    // Drops the connection of the moment, if any, leaves in the rings what purpose keeps and
    // opens a new one to host (the game server, or the proxy in front of it).
    void Open(const QString& host, quint16 port, ConnectionFor purpose);

    // Writes one packet straight to the socket; false (nothing written) when it is blocked.
    bool WritePacket(const GamePacket& packet);

    // The send step's packet: the send ring's next one waits there while the login is due, and
    // is taken otherwise, to be written, or dropped when there is no connection.
    void SendNextQueued();

    // Stamps the login packet with the sequence bytes current now and writes it.
    bool SendLoginPacket();

    // Game bytes for the receive ring: what the socket delivers once the tunnel is ready, and
    // what arrived behind the proxy's CONNECT reply.
    void StoreGameBytes(QByteArrayView bytes);

signals:
    // Bytes that arrived while the tunnel was not ready yet, for the proxy handshake.
    void HandshakeBytes(const QByteArray& bytes);

private:
    // Why no packet but the login may go out now. A connection's first packet is its login (or
    // the reconnect message): the server reads that first, and through a proxy the connection
    // carries the handshake until then.
    enum class Block { None, NoConnection, LoginFirst };
    Block Blocked() const;
    void Write(const GamePacket& packet);
    void OnDataArrival();
    void OnPeerClosed();

    NetState& net_;
    LobbyLink& lobby_;
    QTcpSocket socket_;
    bool loginDue_ = false; // Open sets it, the login packet's sending clears it
};

} // namespace corvana
