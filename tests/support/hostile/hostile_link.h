#pragma once

#include "support/hostile/hostile_stream.h"
#include "support/table_server/packet_link.h"

#include <QByteArray>
#include <QObject>
#include <vector>

namespace corvana::test {

// The hostile server's end of the game connection, on the loopback interface: one client at a
// time (a new connection replaces the old one), whose login or reconnection it accepts as a
// sound server would; after that it writes what it is given, each piece on its own, and keeps
// every write since the login.
class HostileLink : public QObject {
    Q_OBJECT

public:
    explicit HostileLink(QObject* parent = nullptr);

    bool Listen() { return link_.Listen(0); }
    quint16 Port() const { return link_.Port(); }
    bool LoggedIn() const { return loggedIn_ && link_.IsConnected(); }
    // Bytes written that the client's program has not read yet (0 without a client).
    qint64 Unread() const;
    void Write(const HostileWrite& write);
    const std::vector<std::vector<QByteArray>>& WrittenSinceLogin() const { return written_; }

signals:
    void SessionStarted();
    // The client of the moment closed its end.
    void ClientClosed();

private:
    void Take(const GamePacket& packet);

    PacketLink link_;
    bool loggedIn_ = false;
    std::vector<std::vector<QByteArray>> written_;
};

} // namespace corvana::test
