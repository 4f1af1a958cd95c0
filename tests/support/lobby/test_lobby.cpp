#include "test_lobby.h"

#include <QLocalSocket>
#include <algorithm>
#include <utility>

namespace corvana::test {

QString PostLogLine(quint32 msg) {
    return QStringLiteral("post 0x%1").arg(msg, 0, 16);
}

namespace {

// How long the lobby waits for a new connection's first frame; a lookup that only checks that
// the lobby is there closes at once.
constexpr int kFirstFrameWaitMs = 1000;

QString CommandLogLine(const LobbyFrame& frame) {
    if (frame.message == WM_SYSCOMMAND && frame.wParam == SC_RESTORE)
        return QStringLiteral("restore");
    if (frame.message == WM_SYSCOMMAND && frame.wParam == SC_MINIMIZE)
        return QStringLiteral("minimize");
    return QStringLiteral("send 0x%1 0x%2").arg(frame.message, 0, 16).arg(frame.wParam, 0, 16);
}

} // namespace

TestLobby::TestLobby(QString endpointDir, QObject* parent)
    : QObject(parent), endpointDir_(std::move(endpointDir)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &TestLobby::Accept);
    connect(&client_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        Record(status == QProcess::CrashExit
                   ? QStringLiteral("client killed by signal %1").arg(code)
                   : QStringLiteral("client exited %1").arg(code));
    });
}

TestLobby::~TestLobby() {
    if (client_.state() != QProcess::NotRunning) {
        client_.kill();
        client_.waitForFinished();
    }
    // The peers belong to the server, which outlives the lists their handlers edit: a peer
    // still connected would run its disconnected handler on freed lists.
    for (QLocalSocket* peer : server_.findChildren<QLocalSocket*>())
        peer->disconnect(this);
}

bool TestLobby::Open(const QString& title) {
    if (!PrepareLobbyDir(endpointDir_))
        return false;
    const QString endpoint = LobbyEndpoint(endpointDir_, title);
    QLocalServer::removeServer(endpoint);
    return server_.listen(endpoint);
}

void TestLobby::Close() {
    server_.close();
    // Aborting runs the peer's disconnected handler, which takes it out of listeners_.
    for (QLocalSocket* peer : std::exchange(listeners_, {}))
        peer->abort();
}

void TestLobby::SendToClients(quint32 msg) {
    const QByteArray frame = EncodeLobbyFrame({LobbyFrameKind::Post, msg});
    for (QLocalSocket* peer : listeners_)
        peer->write(frame);
}

bool TestLobby::StartClient(const QString& program, const QStringList& arguments) {
    client_.setProcessChannelMode(QProcess::ForwardedChannels);
    client_.start(program, arguments);
    if (!client_.waitForStarted())
        return false;
    Record(QStringLiteral("client started %1").arg(client_.processId()));
    return true;
}

void TestLobby::CatchUp() {
    // A connection taken in empties the server's queue at once (Accept), so only the count
    // tells whether a look found one.
    for (int before = -1; before != accepted_;) {
        before = accepted_;
        server_.waitForNewConnection(0);
    }
    // What a peer has written comes in as its readyRead, which runs Read.
    for (QLocalSocket* peer : server_.findChildren<QLocalSocket*>())
        if (peer->state() == QLocalSocket::ConnectedState)
            peer->waitForReadyRead(0);
}

// A client makes each post on a connection of its own and has written it before it opens the
// next, so taking a connection's first frame with the connection logs the posts in the order the
// client made them, whatever order the connections' data is announced in afterwards.
void TestLobby::Accept() {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
        ++accepted_;
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { Read(peer); });
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] {
            std::erase(listeners_, peer);
            inboxes_.erase(peer);
            peer->deleteLater();
        });
        if (peer->bytesAvailable() > 0)
            Read(peer);
        else
            peer->waitForReadyRead(kFirstFrameWaitMs); // runs Read, or ends with the peer
    }
}

void TestLobby::Read(QLocalSocket* peer) {
    QByteArray& inbox = inboxes_[peer];
    inbox += peer->readAll();
    for (const LobbyFrame& frame : TakeLobbyFrames(inbox)) {
        switch (frame.kind) {
        case LobbyFrameKind::Post:
            Record(PostLogLine(frame.message));
            break;
        case LobbyFrameKind::Send:
            Record(CommandLogLine(frame));
            if (answering_)
                peer->write(EncodeLobbyFrame({LobbyFrameKind::Done, frame.message}));
            break;
        case LobbyFrameKind::Listen:
            listeners_.push_back(peer);
            Record(QStringLiteral("listen"));
            break;
        case LobbyFrameKind::Done:
            break;
        }
    }
}

void TestLobby::Record(const QString& line) {
    log_.append(line);
    emit Logged(line);
}

} // namespace corvana::test
