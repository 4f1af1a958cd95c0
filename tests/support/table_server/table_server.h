#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/packet_link.h"
#include "support/table_server/table_script.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <vector>

namespace corvana::test {

// A game server on the loopback interface that speaks the 272-byte protocol and works through
// a script of steps with whichever client is connected (a new connection replaces the old).
// A failed expectation stops the script.
class TableServer : public QObject {
    Q_OBJECT

public:
    explicit TableServer(TableScript script = {}, QObject* parent = nullptr);

    bool Listen(quint16 port = 0);
    quint16 Port() const { return link_.Port(); }
    // Connections accepted so far; a client that connects again counts again.
    int Connections() const { return link_.Connections(); }

    // Adds steps behind the script; they run as soon as their turn comes.
    void Append(ScriptStep step);

    bool IsFinished() const { return next_ == script_.size() || !failures_.empty(); }
    bool Succeeded() const { return next_ == script_.size() && failures_.empty(); }
    const QStringList& Failures() const { return failures_; }
    // The client of the moment is connected.
    bool IsConnected() const { return link_.IsConnected(); }
    // Every byte the client of the moment sent has been read.
    bool AllRead() const { return link_.AllRead(); }
    // Every packet the client sent, in order.
    const std::vector<GamePacket>& Received() const { return received_; }

signals:
    void Finished(bool succeeded);
    // What the client does, as it reaches the server: its connection, a packet, the close of
    // its connection.
    void ClientConnected();
    void PacketArrived(const GamePacket& packet);
    void ClientClosed();

private:
    void Run();
    // Returns false when the step has to wait (for a client, a packet or the clock).
    bool RunStep(const ScriptStep& step);
    bool Check(const ExpectStep& expect);

    PacketLink link_;
    TableScript script_;
    size_t next_ = 0;
    bool waiting_ = false;
    QTimer waitTimer_;
    std::deque<GamePacket> unchecked_;
    std::vector<GamePacket> received_;
    QStringList failures_;
};

} // namespace corvana::test
