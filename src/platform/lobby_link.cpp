/*
 * Links the client to the lobby program over local sockets. Each post or window command opens its
 * own short-lived socket: a post writes one frame and leaves, while a window command sends a Send
 * frame and waits for Done. A long-lived receiver, wired once through the fault trap, announces
 * itself with Listen. It turns incoming Post frames into queued LobbyMessage signals and
 * reconnects 250 ms after it drops while receiving is on.
 */
#include "lobby_link.h"

#include "platform/fault_trap.h"
#include "platform/program_end.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>

namespace corvana {
namespace {

Q_LOGGING_CATEGORY(lobbyLog, "corvana.lobby")

constexpr int kConnectTimeoutMs = 1000;
constexpr int kReceiverRetryMs = 250;

// A local connect either succeeds at once or fails at once; only a lobby whose backlog is
// full leaves it pending, and that lobby counts as found but hung.
enum class Reach { Connected, NotFound, Hung };

Reach ConnectTo(QLocalSocket& socket, const QString& endpoint) {
    socket.connectToServer(endpoint);
    // A connect still pending after one second, or failing with any error other than not found or
    // refused, is reported as Hung, which LobbyFound still counts as present.
    if (socket.waitForConnected(kConnectTimeoutMs))
        return Reach::Connected;
    const auto error = socket.error();
    if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError)
        return Reach::NotFound;
    return Reach::Hung;
}

bool WaitForDone(QLocalSocket& socket) {
    QDeadlineTimer deadline(LobbyLink::kReplyTimeoutMs);
    QByteArray inbox;
    // One deadline covers all reads, so a lobby that dribbles bytes or sends other frames still
    // gives up after kReplyTimeoutMs; frames other than Done are discarded.
    while (!deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
        inbox += socket.readAll();
        for (const LobbyFrame& frame : TakeLobbyFrames(inbox)) {
            if (frame.kind == LobbyFrameKind::Done)
                return true;
        }
    }
    return false;
}

} // namespace

LobbyLink::LobbyLink(QString endpointDir, QObject* parent)
    : QObject(parent), endpointDir_(std::move(endpointDir)) {
    receiverRetry_.setSingleShot(true);
    receiverRetry_.setInterval(kReceiverRetryMs);
}

LobbyLink::~LobbyLink() {
    // The receiver's last disconnect must not start a retry on a half-destroyed link.
    receiving_ = false;
    receiver_.disconnect(this);
}

void LobbyLink::SetLobbyTitle(const QString& title) {
    lobbyTitle_ = title;
    // A live receiver is dropped and reopened at once so that it listens on the endpoint of the
    // new title.
    if (receiving_) {
        receiver_.abort();
        ConnectReceiver();
    }
}

QString LobbyLink::Endpoint() const {
    return LobbyEndpoint(endpointDir_, lobbyTitle_);
}

bool LobbyLink::LobbyFound() const {
    QLocalSocket probe;
    return ConnectTo(probe, Endpoint()) != Reach::NotFound;
}

void LobbyLink::PostToLobby(quint32 msg) {
    QLocalSocket socket;
    if (ConnectTo(socket, Endpoint()) != Reach::Connected)
        return;
    socket.write(EncodeLobbyFrame({LobbyFrameKind::Post, msg}));
    // Waits up to one second for the frame to leave before closing.
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
}

void LobbyLink::RestoreLobby() {
    SendWindowCommand(SC_RESTORE);
}

void LobbyLink::MinimizeLobby() {
    SendWindowCommand(SC_MINIMIZE);
}

void LobbyLink::SendWindowCommand(quint32 command) {
    if (lobbyTitle_.trimmed().isEmpty())
        return;
    QLocalSocket socket;
    switch (ConnectTo(socket, Endpoint())) {
    case Reach::NotFound:
        EndProgram();
    case Reach::Hung:
        qCWarning(lobbyLog) << "lobby did not accept window command" << Qt::hex << command;
        return;
    case Reach::Connected:
        break;
    }
    socket.write(EncodeLobbyFrame({LobbyFrameKind::Send, WM_SYSCOMMAND, command}));
    if (!WaitForDone(socket))
        qCWarning(lobbyLog) << "lobby did not acknowledge window command" << Qt::hex << command;
    socket.disconnectFromServer();
}

void LobbyLink::StartReceiving(FaultTrap& trap) {
    WireReceiver(trap);
    receiving_ = true;
    if (receiver_.state() == QLocalSocket::UnconnectedState)
        ConnectReceiver();
}

void LobbyLink::WireReceiver(FaultTrap& trap) {
    // Wiring happens only once, so calling StartReceiving again never doubles the slots.
    if (receiverWired_)
        return;
    receiverWired_ = true;
    trap.Connect(
        &receiverRetry_, &QTimer::timeout, this, [this] { ConnectReceiver(); }, "lobby link");
    trap.Connect(
        &receiver_, &QLocalSocket::connected, this,
        [this] { receiver_.write(EncodeLobbyFrame({LobbyFrameKind::Listen})); }, "lobby link");
    trap.Connect(
        &receiver_, &QLocalSocket::readyRead, this, [this] { ReadReceiver(); }, "lobby link");
    trap.Connect(
        &receiver_, &QLocalSocket::disconnected, this,
        [this] {
            if (receiving_)
                receiverRetry_.start();
        },
        "lobby link");
    trap.Connect(
        &receiver_, &QLocalSocket::errorOccurred, this,
        [this] {
            // A connect that fails reports an error rather than disconnected, so the retry also
            // starts from errors, but only once the socket has settled to unconnected.
            if (receiving_ && receiver_.state() == QLocalSocket::UnconnectedState)
                receiverRetry_.start();
        },
        "lobby link");
}

void LobbyLink::ConnectReceiver() {
    // A partial frame left over from the previous connection must not be joined to the bytes of
    // the new stream.
    receiverInbox_.clear();
    receiver_.connectToServer(Endpoint());
}

void LobbyLink::ReadReceiver() {
    receiverInbox_ += receiver_.readAll();
    // Handled from the event queue rather than inside this slot: a handler that waits with
    // events running must still receive the lobby's next message, and the socket does not
    // announce new data to a slot that is still running.
    for (const LobbyFrame& frame : TakeLobbyFrames(receiverInbox_)) {
        // Only Post frames become LobbyMessage; Send, Done and Listen frames from the lobby are
        // ignored here.
        if (frame.kind == LobbyFrameKind::Post)
            QMetaObject::invokeMethod(
                this, [this, msg = frame.message] { emit LobbyMessage(msg); },
                Qt::QueuedConnection);
    }
}

} // namespace corvana
