#include "packet_link.h"

#include "support/socket_queues.h"

#include <QTcpSocket>
#include <algorithm>

namespace corvana::test {

PacketLink::PacketLink(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &PacketLink::Accept);
}

PacketLink::~PacketLink() {
    // The sockets go with the server, after this link: their last signals must not reach it.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->disconnect(this);
}

bool PacketLink::Listen(quint16 port) {
    return server_.listen(QHostAddress::LocalHost, port);
}

bool PacketLink::IsConnected() const {
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

bool PacketLink::AllRead() const {
    return !IsConnected() || UnreadBytes(*client_) == 0;
}

const QTcpSocket* PacketLink::Client() const {
    return client_;
}

void PacketLink::Write(QByteArrayView bytes) {
    if (!client_)
        return;
    client_->write(bytes.data(), bytes.size());
    client_->flush();
}

void PacketLink::Close() {
    if (client_)
        client_->disconnectFromHost();
}

void PacketLink::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (client_)
            client_->deleteLater();
        client_ = socket;
        ++connections_;
        inbox_.clear();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &PacketLink::Read);
        // Only the close of the client of the moment counts, and the socket may be half
        // destroyed when it says so: it is told apart by its number.
        connect(socket, &QTcpSocket::disconnected, this, [this, number = connections_] {
            if (number == connections_)
                emit ClientClosed();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    emit Connected();
}

void PacketLink::Read() {
    inbox_ += client_->readAll();
    while (inbox_.size() >= kPacketSize) {
        GamePacket packet;
        std::copy_n(inbox_.constData(), kPacketSize, reinterpret_cast<char*>(packet.data()));
        inbox_.remove(0, kPacketSize);
        emit PacketReceived(packet);
    }
}

} // namespace corvana::test
