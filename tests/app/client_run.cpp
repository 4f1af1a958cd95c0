/*
 * Runs the table server and the test lobby as child processes around a client laid out in a
 * temporary folder, and collects their output. The Start variants lay out the folder and start the
 * server. They read its port from its first line, then start the lobby with the client program and
 * its command line, so the server must be listening before the lobby starts. Output read by the
 * wait methods builds up in serverOutput_ and lobbyOutput_, so a later wait still sees text
 * printed earlier. The destructor stops the lobby before killing the server.
 */
#include "client_run.h"

#include "support/lobby/client_folder.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace corvana::test {
namespace {

// Waits until process has printed text, adding what it prints to output.
bool WaitForOutput(QProcess& process, QByteArray& output, const QByteArray& text, int ms) {
    // qWaitFor keeps processing events between polls and returns false once ms pass without a
    // match.
    return QTest::qWaitFor(
        [&] {
            // Appending rather than replacing lets text split across two reads, or read by an
            // earlier call, still match.
            output += process.readAll();
            return output.contains(text);
        },
        ms);
}

} // namespace

ClientRun::ClientRun() {
    // Merged channels put standard error into the same stream, so lines the client's processes
    // print there are found too.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    lobby_.setProcessChannelMode(QProcess::MergedChannels);
}

ClientRun::~ClientRun() {
    // The lobby is stopped first so it can end the client while the server is still up.
    StopLobby();
    server_.kill();
    server_.waitForFinished();
}

QString ClientRun::Start(const QStringList& serverArguments, quint16 proxyPort) {
    return StartLobby(serverArguments, proxyPort, false);
}

QString ClientRun::StartWithReadOnlyProgramFolder(const QStringList& serverArguments) {
    return StartLobby(serverArguments, 0, true);
}

QString ClientRun::StartWithLineCutAtBlanks(const QStringList& serverArguments,
                                            const QString& location) {
    return StartLobby(serverArguments, 0, false, Line::CutAtBlanks, location);
}

QString ClientRun::StartLobby(const QStringList& serverArguments, quint16 proxyPort,
                              bool readOnlyProgramFolder, Line line, const QString& location) {
    const QString program =
        LayOutClientFolder(dir_.path(), QStringLiteral(CORVANA_PROGRAM),
                           QStringLiteral(CORVANA_COMMON_DIR), QStringLiteral(GAME_FOLDER));
    // An empty program path means the folder could not be laid out; no process has been started
    // yet.
    if (program.isEmpty())
        return QStringLiteral("cannot set up the run's folder");
    // The library folder is only touched once UseLibraryFolder has been called. An empty folder
    // then means no lib link at all.
    if (libraryFolder_) {
        const QString libraries = dir_.filePath(QStringLiteral("lib"));
        // Any earlier link is removed first, since QFile::link does not replace an existing file.
        QFile::remove(libraries);
        if (!libraryFolder_->isEmpty() && !QFile::link(*libraryFolder_, libraries))
            return QStringLiteral("cannot link the run's library folder");
    }
    const QString game = dir_.filePath(QStringLiteral("game"));
    const QString runtime = dir_.filePath(QStringLiteral("run"));

    server_.start(QStringLiteral(TABLE_SERVER_PROGRAM), serverArguments);
    // Its first line says it listens; a sanitizer build starting beside other test suites has
    // taken more than five seconds for it.
    if (!server_.waitForReadyRead(30000))
        return QStringLiteral("the table server did not start");
    // The first line must read "listening <port>". Any other line is returned as the error text.
    const QByteArray listening = server_.readLine().trimmed();
    if (!listening.startsWith("listening "))
        return QString::fromUtf8(listening);
    // mid(10) skips "listening ", so "listening 40123" gives 40123. A text that is not a number
    // gives 0.
    const quint16 port = listening.mid(10).toUShort();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The XDG folders point into the run's folder, so the client's runtime files and user data
    // stay there. UserDataFile reads from data/corvana.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
    // The offscreen platform lets the client make its windows without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    lobby_.setProcessEnvironment(environment);
    const QString commandLine = LobbyCommandLine(port, proxyPort, game, location);
    const QStringList lobby =
        QStringList{QStringLiteral(TEST_LOBBY_PROGRAM), QStringLiteral("--title"),
                    QStringLiteral("Velmora山庄"), program}
        << (line == Line::Whole ? QStringList{commandLine} : commandLine.split(u' '));
    if (readOnlyProgramFolder) {
        // In a private mount namespace, the program folder, passed as $1, is bind-mounted onto
        // itself and remounted read-only. shift then drops it, and exec runs the lobby command in
        // the shell's place.
        lobby_.start(QStringLiteral("unshare"),
                     QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                 QStringLiteral("private"), QStringLiteral("sh"),
                                 QStringLiteral("-c"),
                                 QStringLiteral("mount --bind \"$1\" \"$1\" && "
                                                "mount -o remount,bind,ro \"$1\" && "
                                                "shift && exec \"$@\""),
                                 QStringLiteral("sh"), ProgramFolder()}
                         << lobby);
    } else {
        lobby_.start(lobby.front(), lobby.mid(1));
    }
    // An empty string means the lobby process started. Every failure returns its own text.
    return lobby_.waitForStarted() ? QString() : QStringLiteral("the lobby did not start");
}

bool ClientRun::WaitForServer(int ms) {
    // Output is collected whether or not the server finished in time.
    const bool finished = server_.waitForFinished(ms);
    serverOutput_ += server_.readAll();
    return finished;
}

bool ClientRun::WaitForServerOutput(const QByteArray& text, int ms) {
    return WaitForOutput(server_, serverOutput_, text, ms);
}

bool ClientRun::WaitForLobbyOutput(const QByteArray& text, int ms) {
    return WaitForOutput(lobby_, lobbyOutput_, text, ms);
}

qint64 ClientRun::ClientPid(int ms) {
    static const QRegularExpression kStarted(QStringLiteral("client started (\\d+)"));
    QRegularExpressionMatch started;
    const bool found = QTest::qWaitFor(
        [&] {
            lobbyOutput_ += lobby_.readAll();
            // The whole collected output is matched again on each poll, so a line read by an
            // earlier wait is still found.
            started = kStarted.match(QString::fromUtf8(lobbyOutput_));
            return started.hasMatch();
        },
        ms);
    // 0 stands for no "client started" line within ms.
    return found ? started.captured(1).toLongLong() : 0;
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
        // After 10 s without the lobby ending, it is killed.
        if (!lobby_.waitForFinished(10000)) {
            lobby_.kill();
            lobby_.waitForFinished();
        }
    }
    // Collected output plus anything still unread. The lobby's buffer is not added to lobbyOutput_
    // here.
    return lobbyOutput_ + lobby_.readAll();
}

QString ClientRun::DataFile(const QString& name) const {
    return QDir(ProgramFolder()).filePath(name);
}

QString ClientRun::UserDataFile(const QString& name) const {
    // Matches XDG_DATA_HOME set in StartLobby, with the client's own folder name under it.
    return QDir(dir_.filePath(QStringLiteral("data/corvana"))).filePath(name);
}

QString ClientRun::ProgramFolder() const {
    return dir_.filePath(QStringLiteral("bin"));
}

} // namespace corvana::test
