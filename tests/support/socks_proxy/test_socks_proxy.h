#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

namespace corvana::test {

// A SOCKS5 proxy on the loopback interface, with knobs for the ways a real proxy may answer: the
// method it chooses, the credentials it wants, its CONNECT answer, the address type of that
// answer, how its reply and the first game bytes reach the client, or no SOCKS5 at all. Each
// connection is served on its own with the options of the moment it was taken, so a test can
// have the proxy refuse while the server is down and relay again once it is back.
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
        // When set, the answer to the greeting in place of the method reply, as a server that
        // is no SOCKS5 proxy (an HTTP page); the proxy says nothing more.
        QByteArray greetingAnswer{};
    };

    // A proxy that has hung: it takes every connection and never says a word.
    static Options Hung() {
        Options options;
        options.answers = false;
        return options;
    }

    explicit TestSocksProxy(Options options, QObject* parent = nullptr);
    ~TestSocksProxy() override;

    bool Listen();
    quint16 Port() const { return server_.serverPort(); }
    // For the connections taken from now on.
    void SetOptions(Options options) { options_ = std::move(options); }

    // Connections the proxy has taken so far, and those of them the client has closed: the
    // proxy has read all that came on a connection before its close.
    int Connections() const { return connections_; }
    int Closed() const { return closed_; }
    // Of a proxy that does not answer: every byte its connections sent, in their order.
    const QByteArray& Heard() const { return heard_; }

    // What the client sent on the last connection that got that far, request by request.
    const QByteArray& Greeting() const { return greeting_; }
    const QByteArray& Credentials() const { return credentials_; }
    const QByteArray& ConnectRequest() const { return connectRequest_; }

private:
    friend class SocksSession;

    void Accept();

    Options options_;
    QTcpServer server_;
    int connections_ = 0;
    int closed_ = 0;
    QByteArray heard_;
    QByteArray greeting_;
    QByteArray credentials_;
    QByteArray connectRequest_;
};

} // namespace corvana::test
