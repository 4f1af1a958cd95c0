#include "game_connection.h"

#include "net/msg_decode.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/program_end.h"
#include "protocol/session_messages.h"

namespace corvana {

GameConnection::GameConnection(NetState& net, LobbyLink& lobby, FaultTrap& trap, QObject* parent)
    : QObject(parent), net_(net), lobby_(lobby) {
    // Arrivals during the proxy handshake go straight on to the handshake's handler.
    trap.Connect(
        &socket_, &QTcpSocket::readyRead, this, [this] { OnDataArrival(); }, "socket data");
    trap.Connect(
        &socket_, &QTcpSocket::disconnected, this, [this] { OnPeerClosed(); }, "socket close");
}

// Whatever the purpose, no part of a packet outlives the old connection: it would frame every
// packet of the new one behind it.
void GameConnection::Open(const QString& host, quint16 port, ConnectionFor purpose) {
    socket_.abort();
    switch (purpose) {
    case ConnectionFor::NewSession:
        EmptyRing(net_.recvRing);
        EmptyRing(net_.sendRing);
        break;
    case ConnectionFor::Reconnection:
        DropPartialPacket(net_.recvRing);
        break;
    }
    loginDue_ = true;
    socket_.connectToHost(host, port);
}

GameConnection::Block GameConnection::Blocked() const {
    if (!IsConnected())
        return Block::NoConnection;
    return loginDue_ ? Block::LoginFirst : Block::None;
}

bool GameConnection::WritePacket(const GamePacket& packet) {
    if (Blocked() != Block::None)
        return false;
    Write(packet);
    return true;
}

void GameConnection::SendNextQueued() {
    switch (Blocked()) {
    case Block::LoginFirst:
        return;
    case Block::NoConnection:
        TakePacket(net_.sendRing); // dropped: no connection of today takes yesterday's packet
        return;
    case Block::None:
        Write(TakePacket(net_.sendRing));
        return;
    }
}

bool GameConnection::SendLoginPacket() {
    StampLoginPacket(net_.LoginPacket, ReportedSequence(net_));
    if (!IsConnected())
        return false;
    Write(net_.LoginPacket);
    loginDue_ = false;
    return true;
}

void GameConnection::Write(const GamePacket& packet) {
    socket_.write(reinterpret_cast<const char*>(packet.data()), kPacketSize);
}

void GameConnection::OnDataArrival() {
    const QByteArray bytes = socket_.readAll();
    if (!net_.TunnelReady) {
        emit HandshakeBytes(bytes);
        return;
    }
    StoreGameBytes(bytes);
}

void GameConnection::StoreGameBytes(QByteArrayView bytes) {
    if (StoreArrival(net_.recvRing, bytes) == ArrivalResult::Overflowed) {
        // The server sent more than the client can ever catch up with.
        lobby_.RestoreLobby();
        EndProgram();
    }
    net_.DataArrived = true;
    net_.RecvTicks = 0;
}

void GameConnection::OnPeerClosed() {
    // The pump's link check notices the closed socket and decides what follows.
    socket_.close();
}

} // namespace corvana
