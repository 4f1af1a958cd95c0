#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace corvana::test {

// A SOCKS5 proxy on the loopback interface for one client at a time, with knobs for the ways a
// real proxy may answer: the method it chooses, the credentials it wants, its CONNECT answer,
// the address type of that answer, and how its reply and the first game bytes reach the client.
class TestSocksProxy : public QObject {
    Q_OBJECT

public:
    enum class BoundAddress { Ipv4, Ipv6, Name };
    enum class Delivery {
        Together, // the CONNECT reply and the server's first bytes in one write
        Split,    // the CONNECT reply one byte per write, then the server's bytes
    };

    struct Options {
        quint8 method = 0x00; // 0x00 none, 0x02 user and password, 0xFF no acceptable method
        QByteArray user;      // with method 0x02: the credentials it accepts
        QByteArray password;
        quint8 connectReply = 0x00; // 0x00 success, else the refusal code
        BoundAddress bound = BoundAddress::Ipv4;
        Delivery delivery = Delivery::Together;
        // false: the proxy takes every connection and never says a word, as one that has hung.
        bool answers = true;
    };

    // A proxy that has hung: it takes every connection and never says a word.
    static Options Hung() {
        Options options;
        options.answers = false;
        return options;
    }

    explicit TestSocksProxy(Options options, QObject* parent = nullptr);

    bool Listen();
    quint16 Port() const { return server_.serverPort(); }

    // Connections the proxy has taken so far.
    int Connections() const { return connections_; }
    // Of a proxy that does not answer: every byte its connections sent, in their order.
    const QByteArray& Heard() const { return heard_; }

    // What the client sent, request by request.
    const QByteArray& Greeting() const { return greeting_; }
    const QByteArray& Credentials() const { return credentials_; }
    const QByteArray& ConnectRequest() const { return connectRequest_; }

private:
    enum class Stage { Greeting, Credentials, Connect, Opening, Relay, Done };

    void Accept();
    void ReadClient();
    bool TakeGreeting();
    bool TakeCredentials();
    bool TakeConnect();
    void OpenUpstream(quint32 ipv4, quint16 port);
    void SendConnectReply();
    void StartRelay();
    QByteArray ConnectReply() const;

    Options options_;
    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    QTcpSocket upstream_;
    QByteArray inbox_;
    Stage stage_ = Stage::Greeting;
    bool replySent_ = false;
    int connections_ = 0;
    QByteArray heard_;
    QByteArray greeting_;
    QByteArray credentials_;
    QByteArray connectRequest_;
};

} // namespace corvana::test
