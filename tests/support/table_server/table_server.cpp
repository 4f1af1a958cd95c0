/*
 * Runs a script against the connected client as events arrive. Each connection, received packet,
 * timer expiry and appended step calls Run, which executes steps until one has to wait. Received
 * packets queue in unchecked_ for expect steps in arrival order, while received_ keeps all of
 * them.
 */
#include "table_server.h"

namespace corvana::test {

TableServer::TableServer(TableScript script, QObject* parent)
    : QObject(parent), script_(std::move(script)) {
    waitTimer_.setSingleShot(true);
    connect(&link_, &PacketLink::Connected, this, [this] {
        emit ClientConnected();
        Run();
    });
    connect(&link_, &PacketLink::PacketReceived, this, [this](const GamePacket& packet) {
        received_.push_back(packet);
        unchecked_.push_back(packet);
        emit PacketArrived(packet);
        Run();
    });
    connect(&link_, &PacketLink::ClientClosed, this, &TableServer::ClientClosed);
    connect(&waitTimer_, &QTimer::timeout, this, [this] {
        waiting_ = false;
        // The wait step is passed here rather than in Run, because RunStep returned false for it.
        ++next_;
        Run();
    });
}

bool TableServer::Listen(quint16 port) {
    return link_.Listen(port);
}

void TableServer::Append(ScriptStep step) {
    script_.push_back(std::move(step));
    Run();
}

void TableServer::Run() {
    if (waiting_)
        return;
    // Comparing with the state on entry means Finished is emitted once per transition, including
    // again when steps appended to a finished script run out.
    const bool wasFinished = IsFinished();
    while (!IsFinished() && RunStep(script_[next_]))
        ++next_;
    if (IsFinished() && !wasFinished)
        emit Finished(Succeeded());
}

bool TableServer::RunStep(const ScriptStep& step) {
    // A wait is handled before the connection check, so it runs even when no client is connected.
    if (const auto* wait = std::get_if<WaitStep>(&step)) {
        waiting_ = true;
        waitTimer_.start(wait->ms);
        return false;
    }
    // Without a client the script pauses here until the Connected handler calls Run again.
    if (!link_.IsConnected())
        return false;
    if (const auto* send = std::get_if<SendStep>(&step)) {
        link_.Write(QByteArrayView(send->packet.data(), kPacketSize));
    } else if (const auto* raw = std::get_if<SendRawStep>(&step)) {
        link_.Write(raw->bytes);
    } else if (const auto* expect = std::get_if<ExpectStep>(&step)) {
        return Check(*expect);
    } else {
        link_.Close();
    }
    return true;
}

bool TableServer::Check(const ExpectStep& expect) {
    if (unchecked_.empty())
        return false;
    // The packet is consumed even on a mismatch, and each differing byte is reported with the
    // one-based step number.
    const GamePacket packet = unchecked_.front();
    unchecked_.pop_front();
    for (const auto& [at, value] : expect.bytes) {
        if (packet[at] != value) {
            failures_.append(QStringLiteral("step %1: byte %2 is %3, expected %4")
                                 .arg(next_ + 1)
                                 .arg(at)
                                 .arg(packet[at])
                                 .arg(value));
        }
    }
    return failures_.empty();
}

} // namespace corvana::test
