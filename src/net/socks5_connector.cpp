#include "socks5_connector.h"

#include "net/game_connection.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/message_boxes.h"
#include "platform/program_end.h"
#include "platform/waits.h"
#include "state/client_state.h"

#include <QScopeGuard>

namespace corvana {
namespace {

constexpr char kVersion = 0x05;
constexpr char kAuthVersion = 0x01;
constexpr char kMethodNone = 0x00;
constexpr char kMethodPassword = 0x02;
constexpr char kAddressIpv4 = 0x01;
constexpr char kAddressName = 0x03;
constexpr char kAddressIpv6 = 0x04;
// Replies longer than this are not SOCKS5. A CONNECT
// reply is judged within its first 262 bytes, so the cap never applies to it: whatever follows
// it in the same arrival is the server's and is framed once the tunnel opens.
constexpr qsizetype kReplyBufferSize = 1024;

// The four address bytes of a dotted IPv4 address; a part that is not a number from 0 to 255
// leaves 0, and the proxy then refuses the CONNECT.
QByteArray Ipv4Bytes(const QString& host) {
    QByteArray bytes(4, '\0');
    const QStringList parts = host.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const uint part = parts[i].trimmed().toUInt(&ok, 10);
        if (ok && part <= 255)
            bytes[i] = static_cast<char>(part);
    }
    return bytes;
}

// The whole length of a successful CONNECT reply once its first five bytes are in; 0 when its
// address type is none that SOCKS5 knows.
qsizetype ConnectReplyLength(const QByteArray& reply) {
    switch (reply[3]) {
    case kAddressIpv4:
        return 10;
    case kAddressIpv6:
        return 22;
    case kAddressName:
        return 7 + static_cast<quint8>(reply[4]);
    default:
        return 0;
    }
}

} // namespace

Socks5Connector::Socks5Connector(ClientState& state, GameConnection& connection, LobbyLink& lobby,
                                 MessageBoxes& boxes, WaitService& waits, FaultTrap& trap,
                                 QObject* parent)
    : QObject(parent), state_(state), connection_(connection), lobby_(lobby), boxes_(boxes),
      waits_(waits), trap_(trap) {
    connect(&connection_, &GameConnection::HandshakeBytes, this, &Socks5Connector::ProxyOnData);
}

bool Socks5Connector::ConnectProxy(ConnectionFor purpose, int timeoutMs) {
    state_.net.TunnelReady = false;
    connection_.Open(state_.connection.ProxyHost, state_.connection.ProxyPort, purpose);
    QTcpSocket& socket = connection_.Socket();

    // Ends when the connection opens or fails (a failed one is unconnected again).
    const SessionMark mark(state_.session);
    waits_.WaitUntil(
        [&socket] {
            const QAbstractSocket::SocketState now = socket.state();
            return now == QAbstractSocket::ConnectedState ||
                   now == QAbstractSocket::UnconnectedState;
        },
        timeoutMs);
    if (mark.Ended())
        return false;
    if (socket.state() != QAbstractSocket::ConnectedState) {
        socket.abort();
        return false;
    }

    state_.session.LoginPending = true;
    proxyState_ = kNothingSent;
    ProxyReplyBuf.clear();
    proxyState_ = kGreetingDue;
    ProxySendStep();
    return true;
}

void Socks5Connector::ProxySendStep() {
    QByteArray request;
    switch (proxyState_) {
    case kGreetingDue:
        request = QByteArray("\x05\x02\x00\x02", 4);
        proxyState_ = kMethodAwaited;
        break;
    case kCredentialsDue: {
        const ConnectionSettings& c = state_.connection;
        request.append(kAuthVersion);
        request.append(static_cast<char>(c.ProxyUser.size()));
        request.append(c.ProxyUser);
        request.append(static_cast<char>(c.ProxyPass.size()));
        request.append(c.ProxyPass);
        proxyState_ = kCredentialsAwaited;
        break;
    }
    case kConnectDue: {
        const quint16 port = state_.connection.ServerPort;
        request = QByteArray("\x05\x01\x00\x01", 4);
        request.append(Ipv4Bytes(state_.connection.ServerHost));
        request.append(static_cast<char>(port >> 8));
        request.append(static_cast<char>(port & 0xFF));
        proxyState_ = kConnectAwaited;
        break;
    }
    default:
        return;
    }
    ProxyReplyBuf.clear();
    connection_.Socket().write(request);
}

void Socks5Connector::ProxyOnData(const QByteArray& bytes) {
    ProxyReplyBuf.append(bytes);
    if (proxyState_ != kConnectAwaited && ProxyReplyBuf.size() >= kReplyBufferSize) {
        // No proxy talks this much before the tunnel opens.
        lobby_.RestoreLobby();
        EndProgram();
    }
    if (ProxyReplyBuf.size() < 2)
        return;
    const char b0 = ProxyReplyBuf[0];
    const char b1 = ProxyReplyBuf[1];
    switch (proxyState_) {
    case kMethodAwaited:
        if (b0 != kVersion || (b1 != kMethodNone && b1 != kMethodPassword))
            return Fail(QStringLiteral("请求代理失败！"));
        proxyState_ = b1 == kMethodPassword ? kCredentialsDue : kConnectDue;
        ProxySendStep();
        break;
    case kCredentialsAwaited:
        if (b0 != kAuthVersion || b1 != 0)
            return Fail(QStringLiteral("代理服务器用户验证失败！"));
        proxyState_ = kConnectDue;
        ProxySendStep();
        break;
    case kConnectAwaited:
        JudgeConnectReply();
        break;
    default:
        break;
    }
}

void Socks5Connector::JudgeConnectReply() {
    if (ProxyReplyBuf[0] != kVersion || ProxyReplyBuf[1] != 0)
        return Fail(QStringLiteral("通过代理连接主站失败！"));
    if (ProxyReplyBuf.size() < 5)
        return; // the address type and a name's length are not in yet
    const qsizetype length = ConnectReplyLength(ProxyReplyBuf);
    if (length == 0)
        return Fail(QStringLiteral("通过代理连接主站失败！"));
    if (ProxyReplyBuf.size() < length)
        return;

    const QByteArray gameBytes = ProxyReplyBuf.mid(length);
    ProxyReplyBuf.clear();
    state_.net.TunnelReady = true;
    lobby_.PostToLobby(WM_LOBBY_QUERY);
    emit TickerLine(QStringLiteral("连接代理服务器成功！"));
    connection_.SendLoginPacket();
    // The link is watched from its login on, as a direct one is: a handshake still running is
    // no lost link, nor is a proxy that has taken the connection and hung a live one.
    state_.session.LinkCheck = true;
    state_.pump.LinkCheckTicks = 0;
    emit TunnelOpened();
    if (!gameBytes.isEmpty())
        connection_.StoreGameBytes(gameBytes);
}

// The connection goes at once, so whatever runs next (the reconnection's next attempt, the
// lobby's request) starts afresh; the box comes from the event loop and waits for nobody.
void Socks5Connector::Fail(const QString& text) {
    ProxyReplyBuf.clear();
    connection_.Socket().abort();
    if (refusalBoxUp_)
        return;
    refusalBoxUp_ = true;
    QMetaObject::invokeMethod(
        this, [this, text] { trap_.Run("proxy refusal box", [&] { ShowRefusal(text); }); },
        Qt::QueuedConnection);
}

void Socks5Connector::ShowRefusal(const QString& text) {
    auto notShown = qScopeGuard([this] { refusalBoxUp_ = false; });
    boxes_.ShowWithoutWaiting(text, kAppTitle, [this] {
        trap_.Run("proxy refusal box closed", [this] { refusalBoxUp_ = false; });
    });
    notShown.dismiss();
}

} // namespace corvana
