#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace corvana {

struct ClientState;
class GameConnection;
class LobbyLink;
class MessageBoxes;
class WaitService;
enum class ConnectionFor;

// The client side of a SOCKS5 proxy (no authentication or user name and password, CONNECT to
// an IPv4 address). Each reply is judged only once it is complete, and game bytes that come
// behind the CONNECT reply go on to the receive ring, so the packet framing starts right after
// the reply whatever the pieces the proxy's bytes arrive in.
class Socks5Connector : public QObject {
    Q_OBJECT

public:
    // How long the proxy's own TCP connection may take to open.
    static constexpr int kConnectTimeoutMs = 30000;

    enum : quint8 {
        kNothingSent = 0,
        kGreetingDue = 1,
        kMethodAwaited = 2,
        kCredentialsDue = 3,
        kCredentialsAwaited = 4,
        kConnectDue = 5,
        kConnectAwaited = 6,
    };

    Socks5Connector(ClientState& state, GameConnection& connection, LobbyLink& lobby,
                    MessageBoxes& boxes, WaitService& waits, QObject* parent = nullptr);

    // Opens the connection to the proxy for purpose (which says what the rings keep), waiting
    // (with events running) until it is open, and sends the greeting. False when the proxy could
    // not be reached in time: the socket is closed and the client stays idle. False too when the
    // session was reset during the wait: the socket then belongs to whoever runs the client now
    // and is left alone.
    bool ConnectProxy(ConnectionFor purpose, int timeoutMs = kConnectTimeoutMs);

    quint8 ProxyState() const { return proxyState_; }

signals:
    // Empty the first ticker line and show this text there.
    void TickerLine(const QString& text);
    // The tunnel is open and the login is out: the pump takes over.
    void TunnelOpened();

private:
    void ProxySendStep();
    void ProxyOnData(const QByteArray& bytes);
    void JudgeConnectReply();
    void Fail(const QString& text);

    ClientState& state_;
    GameConnection& connection_;
    LobbyLink& lobby_;
    MessageBoxes& boxes_;
    WaitService& waits_;
    quint8 proxyState_ = kNothingSent;
    QByteArray ProxyReplyBuf;
};

} // namespace corvana
