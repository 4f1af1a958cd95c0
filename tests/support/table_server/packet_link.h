#pragma once

#include "protocol/game_packet.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace corvana::test {

// The one client of a stand-in server: a new connection replaces the old one; bytes that
// arrive are cut into whole packets.
class PacketLink : public QObject {
    Q_OBJECT

public:
    explicit PacketLink(QObject* parent = nullptr);
    ~PacketLink() override;

    bool Listen(quint16 port);
    quint16 Port() const { return server_.serverPort(); }
    bool IsConnected() const;
    // Every byte the client of the moment sent has been read (a client that closed its end has
    // had all it sent before the close read).
    bool AllRead() const;
    int Connections() const { return connections_; }
    // The client of the moment's socket, or nullptr.
    const QTcpSocket* Client() const;
    // Writes at once; each write leaves as a segment of its own.
    void Write(QByteArrayView bytes);
    void Close();

signals:
    void Connected();
    void PacketReceived(const GamePacket& packet);
    // The connected client closed its end.
    void ClientClosed();

private:
    void Accept();
    void Read();

    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    QByteArray inbox_;
    int connections_ = 0;
};

} // namespace corvana::test
