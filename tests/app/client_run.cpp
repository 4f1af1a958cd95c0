#include "client_run.h"

#include "support/copy_folder.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace corvana::test {
namespace {

// Name, token, server, port, location, connection kind (0 direct, 5 SOCKS5), proxy address,
// proxy port, proxy user and password, ordinary lobby (so the client looks for the lobby under
// its usual title), site and game folder.
QString CommandLine(quint16 serverPort, quint16 proxyPort, const QString& game) {
    const QString proxy = proxyPort == 0 ? QStringLiteral("0$$0$$")
                                         : QStringLiteral("5$127.0.0.1$%1$$").arg(proxyPort);
    return QStringLiteral("player1$demo-token$127.0.0.1$%1$本地测试桌$").arg(serverPort) + proxy +
           QStringLiteral("$0$$$1$") + game + QStringLiteral("$");
}

} // namespace

ClientRun::ClientRun() {
    server_.setProcessChannelMode(QProcess::MergedChannels);
    lobby_.setProcessChannelMode(QProcess::MergedChannels);
}

ClientRun::~ClientRun() {
    StopLobby();
    server_.kill();
    server_.waitForFinished();
}

QString ClientRun::Start(const QStringList& serverOptions, quint16 proxyPort) {
    const QString bin = dir_.filePath(QStringLiteral("bin"));
    const QString program = QDir(bin).filePath(QStringLiteral("corvana"));
    const QString game = dir_.filePath(QStringLiteral("game"));
    const QString runtime = dir_.filePath(QStringLiteral("run"));
    if (!QDir().mkpath(bin) || !QFile::copy(QStringLiteral(CORVANA_PROGRAM), program) ||
        !QFile::link(QStringLiteral(CORVANA_COMMON_DIR), dir_.filePath(QStringLiteral("common"))) ||
        !CopyFolder(QStringLiteral(GAME_FOLDER), game) || !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("cannot set up the run's folder");

    server_.start(QStringLiteral(TABLE_SERVER_PROGRAM),
                  QStringList{QStringLiteral("--play")} << serverOptions);
    if (!server_.waitForReadyRead(5000))
        return QStringLiteral("the table server did not start");
    const QByteArray listening = server_.readLine().trimmed();
    if (!listening.startsWith("listening "))
        return QString::fromUtf8(listening);
    const quint16 port = listening.mid(10).toUShort();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    lobby_.setProcessEnvironment(environment);
    lobby_.start(QStringLiteral(TEST_LOBBY_PROGRAM),
                 {QStringLiteral("--title"), QStringLiteral("Velmora山庄"), program,
                  CommandLine(port, proxyPort, game)});
    return lobby_.waitForStarted() ? QString() : QStringLiteral("the lobby did not start");
}

bool ClientRun::WaitForServer(int ms) {
    const bool finished = server_.waitForFinished(ms);
    serverOutput_ += server_.readAll();
    return finished;
}

int ClientRun::ServerExitCode() const {
    return server_.exitCode();
}

QByteArray ClientRun::ServerOutput() {
    serverOutput_ += server_.readAll();
    return serverOutput_;
}

QByteArray ClientRun::StopLobby() {
    // Killing the lobby would leave the client it started running on its own: told to quit, it
    // ends the client with it.
    if (lobby_.state() != QProcess::NotRunning) {
        lobby_.write("quit\n");
        if (!lobby_.waitForFinished(10000)) {
            lobby_.kill();
            lobby_.waitForFinished();
        }
    }
    return lobby_.readAll();
}

QString ClientRun::DataFile(const QString& name) const {
    return QDir(dir_.filePath(QStringLiteral("bin"))).filePath(name);
}

} // namespace corvana::test
