/*
 * Runs a loopback relay that pairs each accepted connection with a HeldLink, which opens its own
 * connection to the target port. The link forwards the client's bytes once its own connection is
 * up. It holds the target's bytes until a one-shot kit timer on the driver fires after holdMs,
 * then flushes them and forwards later ones at once. Each link is a child of the relay and deletes
 * itself when its client disconnects.
 */
#include "held_back_relay.h"

#include "controls/kit/vb_timer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <utility>

namespace corvana::test {
namespace {

// One client's connection and its own to the target, which goes with the client's.
class HeldLink : public QObject {
public:
    HeldLink(QTcpSocket* client, quint16 target, int holdMs, TimerDriver& driver, QObject* parent)
        : QObject(parent), client_(client), release_(this, &driver) {
        // The client socket becomes the link's child, so both go together when the link deletes
        // itself.
        client_->setParent(this);
        // What the client sends before the target's connection is open waits in its socket.
        connect(client_, &QTcpSocket::readyRead, this, [this] {
            if (upstream_.state() == QAbstractSocket::ConnectedState)
                upstream_.write(client_->readAll());
        });
        connect(client_, &QTcpSocket::disconnected, this, [this] {
            upstream_.abort();
            deleteLater();
        });
        connect(&upstream_, &QTcpSocket::connected, this,
                [this] { upstream_.write(client_->readAll()); });
        // Before release the bytes pile up in held_; PassOn lets them through only once released_
        // is set.
        connect(&upstream_, &QTcpSocket::readyRead, this, [this] {
            held_.append(upstream_.readAll());
            PassOn();
        });
        // A close from the target is remembered and passed on after the held bytes once the hold
        // ends.
        connect(&upstream_, &QTcpSocket::disconnected, this, [this] {
            upstreamClosed_ = true;
            PassOn();
        });
        connect(&release_, &VbTimer::Timer, this, [this] {
            // Disabled at its first tick, so it fires once per link.
            release_.setEnabled(false);
            released_ = true;
            PassOn();
        });
        release_.setInterval(holdMs);
        release_.setEnabled(true);
        upstream_.connectToHost(QHostAddress::LocalHost, target);
    }

private:
    void PassOn() {
        if (!released_)
            return;
        if (!held_.isEmpty())
            client_->write(std::exchange(held_, {}));
        if (upstreamClosed_)
            client_->disconnectFromHost();
    }

    QTcpSocket* client_;
    QTcpSocket upstream_;
    VbTimer release_;
    QByteArray held_;
    bool released_ = false;
    bool upstreamClosed_ = false;
};

} // namespace

HeldBackRelay::HeldBackRelay(quint16 target, int holdMs, TimerDriver& driver, QObject* parent)
    : QObject(parent), target_(target), holdMs_(holdMs), driver_(driver) {
    connect(&server_, &QTcpServer::newConnection, this, &HeldBackRelay::Accept);
}

bool HeldBackRelay::Listen() {
    return server_.listen(QHostAddress::LocalHost, 0);
}

void HeldBackRelay::Accept() {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
        ++connections_;
        new HeldLink(client, target_, holdMs_, driver_, this);
    }
}

} // namespace corvana::test
