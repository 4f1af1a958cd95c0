#include "table_server.h"

#include <QTcpSocket>

namespace corvana::test {

TableServer::TableServer(TableScript script, QObject* parent)
    : QObject(parent), script_(std::move(script)) {
    waitTimer_.setSingleShot(true);
    connect(&server_, &QTcpServer::newConnection, this, &TableServer::Accept);
    connect(&waitTimer_, &QTimer::timeout, this, [this] {
        waiting_ = false;
        ++next_;
        Run();
    });
}

bool TableServer::Listen(quint16 port) {
    return server_.listen(QHostAddress::LocalHost, port);
}

void TableServer::Append(ScriptStep step) {
    script_.push_back(std::move(step));
    Run();
}

void TableServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (client_)
            client_->deleteLater();
        client_ = socket;
        inbox_.clear();
        connect(socket, &QTcpSocket::readyRead, this, &TableServer::Read);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    Run();
}

void TableServer::Read() {
    inbox_ += client_->readAll();
    while (inbox_.size() >= kPacketSize) {
        GamePacket packet;
        std::copy_n(inbox_.constData(), kPacketSize, reinterpret_cast<char*>(packet.data()));
        inbox_.remove(0, kPacketSize);
        received_.push_back(packet);
        unchecked_.push_back(packet);
    }
    Run();
}

void TableServer::Run() {
    if (waiting_)
        return;
    const bool wasFinished = IsFinished();
    while (!IsFinished() && RunStep(script_[next_]))
        ++next_;
    if (IsFinished() && !wasFinished)
        emit Finished(Succeeded());
}

bool TableServer::RunStep(const ScriptStep& step) {
    if (const auto* wait = std::get_if<WaitStep>(&step)) {
        waiting_ = true;
        waitTimer_.start(wait->ms);
        return false;
    }
    if (!client_ || client_->state() != QAbstractSocket::ConnectedState)
        return false;
    if (const auto* send = std::get_if<SendStep>(&step)) {
        Write(QByteArrayView(send->packet.data(), kPacketSize));
    } else if (const auto* raw = std::get_if<SendRawStep>(&step)) {
        Write(raw->bytes);
    } else if (const auto* expect = std::get_if<ExpectStep>(&step)) {
        return Check(*expect);
    } else {
        client_->disconnectFromHost();
    }
    return true;
}

bool TableServer::Check(const ExpectStep& expect) {
    if (unchecked_.empty())
        return false;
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

void TableServer::Write(QByteArrayView bytes) {
    client_->write(bytes.data(), bytes.size());
    client_->flush();
}

} // namespace corvana::test
