#include "support/hostile/hostile_link.h"

#include "protocol/message_catalogue.h"
#include "support/hostile/unread_bytes.h"
#include "support/table_server/login_script.h"

#include <QTcpSocket>
#include <algorithm>

namespace corvana::test {

HostileLink::HostileLink(QObject* parent) : QObject(parent) {
    connect(&link_, &PacketLink::Connected, this, [this] {
        loggedIn_ = false;
        written_.clear();
    });
    connect(&link_, &PacketLink::PacketReceived, this, &HostileLink::Take);
    connect(&link_, &PacketLink::ClientClosed, this, &HostileLink::ClientClosed);
}

qint64 HostileLink::Unread() const {
    const QTcpSocket* client = link_.Client();
    if (!link_.IsConnected())
        return 0;
    return client->bytesToWrite() +
           std::max<qint64>(0, UnreadBytes(client->localPort(), client->peerPort()));
}

void HostileLink::Write(const HostileWrite& write) {
    if (!LoggedIn())
        return;
    // A client that goes while the pieces leave takes no more of them.
    for (const QByteArray& piece : write.pieces)
        if (link_.IsConnected())
            link_.Write(piece);
    written_.push_back(write.pieces);
}

// The client's messages are read only for its login or reconnection; the rest is dropped.
void HostileLink::Take(const GamePacket& packet) {
    const quint8 type = MessageType(packet);
    if (loggedIn_ || (type != MSG_LOGIN && type != MSG_RECONNECT))
        return;
    const GamePacket reply = type == MSG_LOGIN ? LoginReplyPacket() : ReconnectReplyPacket();
    link_.Write(QByteArrayView(reply.data(), kPacketSize));
    loggedIn_ = true;
    emit SessionStarted();
}

} // namespace corvana::test
