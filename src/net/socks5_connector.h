#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace corvana {

struct ClientState;
class FaultTrap;
class GameConnection;
class LobbyLink;
class MessageBoxes;
class WaitService;
enum class ConnectionFor;

// The client side of a SOCKS5 proxy (no authentication or user name and password, CONNECT to
// an IPv4 address). Each reply is judged only once it is complete, and game bytes that come
// behind the CONNECT reply go on to the receive ring, so the packet framing starts right after
// the reply whatever the pieces the proxy's bytes arrive in. A refusal closes the connection at
// once and tells the player in a box that holds nothing up: the replies are judged inside the
// socket's handler, and a box that waited there would keep every later reply on that socket
// from being handled (Qt tells a socket's arrivals to no handler while its last one runs).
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

    // The refusal box is shown through trap.
    Socks5Connector(ClientState& state, GameConnection& connection, LobbyLink& lobby,
                    MessageBoxes& boxes, WaitService& waits, FaultTrap& trap,
                    QObject* parent = nullptr);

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
    // From the event loop: the box, unless the last refusal's is still up.
    void ShowRefusal(const QString& text);

    ClientState& state_;
    GameConnection& connection_;
    LobbyLink& lobby_;
    MessageBoxes& boxes_;
    WaitService& waits_;
    FaultTrap& trap_;
    // A refusal's box is due or up: one at a time, however many attempts the proxy refuses.
    bool refusalBoxUp_ = false;
    quint8 proxyState_ = kNothingSent;
    QByteArray ProxyReplyBuf;
};

} // namespace corvana
