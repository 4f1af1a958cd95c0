/*
 * Provides a scriptable SOCKS5 proxy on loopback. Each accepted connection gets a SocksSession,
 * unless the options say not to answer; then the proxy only keeps what it hears and counts closes.
 * A session appends the client's bytes to an inbox and walks its stages, storing each handshake
 * message on the proxy for the test and replying as the options choose. A request let through
 * opens the session's own connection to the named address, sends the reply with the server's first
 * bytes or one byte at a time, then relays both ways.
 */
#include "test_socks_proxy.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace corvana::test {
namespace {

// How long the proxy waits for the server's first bytes to send them with its reply.
constexpr int kFirstBytesWaitMs = 2000;
// Gap between the single bytes of a dripped connect reply.
constexpr int kDripMs = 15;

} // namespace

// One client's connection to the proxy, its handshake and its relay; it goes with the client's
// connection.
class SocksSession : public QObject {
public:
    SocksSession(TestSocksProxy& proxy, QTcpSocket* client)
        : QObject(&proxy), proxy_(proxy), options_(proxy.options_), client_(client) {
        client_->setParent(this);
        connect(client_, &QTcpSocket::readyRead, this, &SocksSession::ReadClient);
        connect(client_, &QTcpSocket::disconnected, this, [this] {
            ++proxy_.closed_;
            upstream_.abort();
            deleteLater();
        });
    }

private:
    enum class Stage { Greeting, Credentials, Connect, Opening, Relay, Done };

    void ReadClient() {
        inbox_.append(client_->readAll());
        // Stages run in turn until one makes no progress, so a greeting, credentials and connect
        // request that arrive in a single read are all taken at once.
        for (bool progress = true; progress;) {
            switch (stage_) {
            case Stage::Greeting:
                progress = TakeGreeting();
                break;
            case Stage::Credentials:
                progress = TakeCredentials();
                break;
            case Stage::Connect:
                progress = TakeConnect();
                break;
            case Stage::Relay:
                upstream_.write(inbox_);
                inbox_.clear();
                progress = false;
                break;
            case Stage::Opening: // what the client sends now waits for the relay
            case Stage::Done:
                progress = false;
                break;
            }
        }
    }

    bool TakeGreeting() {
        // Byte 1 counts the methods that follow, so the greeting is 2 plus that many bytes: 05 02
        // 00 02 is complete at four.
        if (inbox_.size() < 2 || inbox_.size() < 2 + static_cast<quint8>(inbox_[1]))
            return false;
        proxy_.greeting_ = inbox_.left(2 + static_cast<quint8>(inbox_[1]));
        inbox_.remove(0, proxy_.greeting_.size());
        // A scripted greeting answer replaces the normal reply and ends the handshake; later bytes
        // are ignored.
        if (!options_.greetingAnswer.isEmpty()) {
            client_->write(options_.greetingAnswer);
            stage_ = Stage::Done;
            return false;
        }
        client_->write(QByteArray("\x05", 1) + static_cast<char>(options_.method));
        // Method 0x02 leads to credentials, 0x00 straight to the connect request, any other ends
        // the handshake.
        stage_ = options_.method == 0x02   ? Stage::Credentials
                 : options_.method == 0x00 ? Stage::Connect
                                           : Stage::Done;
        return true;
    }

    bool TakeCredentials() {
        if (inbox_.size() < 2)
            return false;
        const int userLength = static_cast<quint8>(inbox_[1]);
        if (inbox_.size() < 3 + userLength)
            return false;
        // Layout is a version byte, the user length, the user, the password length, the password:
        // user ab and password xyz make 3 + 2 + 3 = 8 bytes.
        const int passLength = static_cast<quint8>(inbox_[2 + userLength]);
        if (inbox_.size() < 3 + userLength + passLength)
            return false;
        const QByteArray credentials = inbox_.left(3 + userLength + passLength);
        proxy_.credentials_ = credentials;
        inbox_.remove(0, credentials.size());
        const bool accepted = credentials.mid(2, userLength) == options_.user &&
                              credentials.mid(3 + userLength, passLength) == options_.password;
        // Status byte 0 when both fields match the options, 1 otherwise; after a refusal the
        // session stops answering.
        client_->write(QByteArray("\x01", 1) + (accepted ? '\0' : '\x01'));
        stage_ = accepted ? Stage::Connect : Stage::Done;
        return true;
    }

    bool TakeConnect() {
        // The request is always taken as ten bytes, the address read from bytes 4 to 7 and the
        // port from bytes 8 and 9, most significant first.
        if (inbox_.size() < 10)
            return false;
        const QByteArray request = inbox_.left(10);
        proxy_.connectRequest_ = request;
        inbox_.remove(0, 10);
        // A nonzero connectReply is sent as the reply code with a zeroed address and port, and no
        // target connection is opened.
        if (options_.connectReply != 0) {
            client_->write(QByteArray("\x05", 1) + static_cast<char>(options_.connectReply) +
                           QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8));
            stage_ = Stage::Done;
            return false;
        }
        stage_ = Stage::Opening;
        const auto byte = [&](int i) { return static_cast<quint8>(request[i]); };
        // Port bytes 01 02 give 258.
        OpenUpstream(quint32(byte(4)) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7),
                     static_cast<quint16>(byte(8) << 8 | byte(9)));
        return false;
    }

    void OpenUpstream(quint32 ipv4, quint16 port) {
        connect(&upstream_, &QTcpSocket::connected, this, [this] {
            // Split sends the reply as soon as the target connection is up; other modes wait for
            // the server's first bytes or kFirstBytesWaitMs.
            if (options_.delivery == TestSocksProxy::Delivery::Split) {
                SendConnectReply();
                return;
            }
            // Hold the reply back until the server has spoken, then send both in one write.
            auto* wait = new QTimer(this);
            wait->setSingleShot(true);
            connect(wait, &QTimer::timeout, this, [this, wait] {
                wait->deleteLater();
                SendConnectReply();
            });
            // The timer is this connection's context, so its deletion cuts it; replySent_ stops a
            // second reply if readyRead fires again before that deferred delete.
            connect(&upstream_, &QTcpSocket::readyRead, wait, [this, wait] {
                wait->stop();
                wait->deleteLater();
                SendConnectReply();
            });
            wait->start(kFirstBytesWaitMs);
        });
        upstream_.connectToHost(QHostAddress(ipv4), port);
    }

    void SendConnectReply() {
        if (replySent_)
            return;
        replySent_ = true;
        // Together writes the reply and whatever the server has sent in one write; any other mode
        // drips the reply.
        if (options_.delivery == TestSocksProxy::Delivery::Together) {
            client_->write(ConnectReply() + upstream_.readAll());
            StartRelay();
            return;
        }
        // One byte of the reply at a time, far enough apart to arrive apart.
        auto* drip = new QTimer(this);
        // The lambda keeps its own copy of the reply and an index; the tick after the last byte
        // flushes the server's bytes and starts the relay, so a ten-byte reply takes eleven ticks.
        connect(drip, &QTimer::timeout, this,
                [this, drip, reply = ConnectReply(), next = 0]() mutable {
                    if (next < reply.size()) {
                        client_->write(reply.constData() + next++, 1);
                        return;
                    }
                    drip->stop();
                    drip->deleteLater();
                    client_->write(upstream_.readAll());
                    StartRelay();
                });
        drip->start(kDripMs);
    }

    void StartRelay() {
        stage_ = Stage::Relay;
        // Server bytes that came before this point waited in upstream_ and went out after the
        // reply; client bytes kept in inbox_ during Opening are flushed below.
        connect(&upstream_, &QTcpSocket::readyRead, this,
                [this] { client_->write(upstream_.readAll()); });
        connect(&upstream_, &QTcpSocket::disconnected, client_, &QTcpSocket::close);
        if (!inbox_.isEmpty()) {
            upstream_.write(inbox_);
            inbox_.clear();
        }
    }

    QByteArray ConnectReply() const {
        QByteArray reply("\x05\x00\x00", 3);
        // Lengths by kind: the IPv4 reply is 3 + 5 + 2 = 10 bytes, IPv6 3 + 17 + 2 = 22, the name
        // 3 + 11 + 2 = 16.
        switch (options_.bound) {
        case TestSocksProxy::BoundAddress::Ipv4:
            reply.append(QByteArray("\x01\x7f\x00\x00\x01", 5));
            break;
        case TestSocksProxy::BoundAddress::Ipv6:
            reply.append('\x04');
            reply.append(QByteArray(15, '\0') + '\x01');
            break;
        case TestSocksProxy::BoundAddress::Name:
            reply.append(QByteArray("\x03\x09localhost", 11));
            break;
        }
        reply.append(QByteArray("\x1f\x90", 2));
        return reply;
    }

    TestSocksProxy& proxy_;
    const TestSocksProxy::Options options_;
    QTcpSocket* client_;
    QTcpSocket upstream_;
    QByteArray inbox_;
    Stage stage_ = Stage::Greeting;
    bool replySent_ = false;
};

TestSocksProxy::TestSocksProxy(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    connect(&server_, &QTcpServer::newConnection, this, &TestSocksProxy::Accept);
}

// The connections go while the proxy whose counts they keep is whole.
TestSocksProxy::~TestSocksProxy() {
    // Deletes the sockets the server still owns: those taken in the non-answering mode and any
    // still pending.
    qDeleteAll(server_.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly));
    // The children are copied first because each deletion takes itself off the list being walked.
    const QObjectList sessions = children();
    qDeleteAll(sessions);
}

bool TestSocksProxy::Listen() {
    return server_.listen(QHostAddress::LocalHost, 0);
}

void TestSocksProxy::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        // Without answers a connection only has its bytes appended to heard_ and its close
        // counted; nothing is written back.
        if (!options_.answers) {
            connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket] { heard_.append(socket->readAll()); });
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed_; });
            continue;
        }
        new SocksSession(*this, socket);
    }
}

} // namespace corvana::test
