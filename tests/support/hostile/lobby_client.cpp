/*
 * Runs the test lobby as a child process that starts the client, writes all the lobby's merged
 * output to the log, and reads the client's process id and end from that output. Start sets up the
 * environment and launches the lobby; ReadLobby splits the output into lines and records what they
 * report; Ended passes an end on unless Stop has begun. The destructor calls Stop, so the lobby
 * and the client do not outlive this object.
 */
#include "support/hostile/lobby_client.h"

#include "support/lobby/client_folder.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace corvana::test {
namespace {

// How long Stop waits for the lobby to act on "quit" before killing it.
constexpr int kQuitMs = 10000;

} // namespace

LobbyClient::LobbyClient(QString lobbyProgram, QString folder, QFile& log, QObject* parent)
    : QObject(parent), lobbyProgram_(std::move(lobbyProgram)), folder_(std::move(folder)),
      log_(log) {
    // Lines are parsed from the lobby's standard output and error output together.
    lobby_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&lobby_, &QProcess::readyRead, this, &LobbyClient::ReadLobby);
}

LobbyClient::~LobbyClient() {
    Stop();
}

bool LobbyClient::Start(quint16 serverPort, const QProcessEnvironment& environment) {
    const QDir folder(folder_);
    QProcessEnvironment lobbyEnvironment = environment;
    // The lobby and the client find each other under the runtime folder.
    lobbyEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                            folder.filePath(QStringLiteral("run")));
    lobbyEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    lobby_.setProcessEnvironment(lobbyEnvironment);
    // A new start reports ends again after an earlier Stop, and drops any partial line from the
    // last lobby.
    stopping_ = false;
    pending_.clear();
    lobby_.start(lobbyProgram_,
                 {QStringLiteral("--title"), QStringLiteral("Velmora山庄"),
                  folder.filePath(QStringLiteral("bin/corvana")),
                  LobbyCommandLine(serverPort, 0, folder.filePath(QStringLiteral("game")))});
    // Only the lobby is known to have started here; pid_ is set later, when the "client started"
    // line is read.
    return lobby_.waitForStarted();
}

void LobbyClient::Stop() {
    // The client's end from here on is the one this asks for, not news.
    stopping_ = true;
    // Told to quit, the lobby ends the client with it; killing it would leave the client.
    if (lobby_.state() != QProcess::NotRunning) {
        lobby_.write("quit\n");
        if (!lobby_.waitForFinished(kQuitMs)) {
            lobby_.kill();
            lobby_.waitForFinished();
        }
    }
    // Any lines still buffered reach the log here; because stopping_ is already set, an end line
    // read now emits nothing.
    ReadLobby();
    // ClientRunning is false after Stop even when no end line arrived.
    pid_ = 0;
}

void LobbyClient::Ended(ClientEnd end) {
    pid_ = 0;
    if (!stopping_)
        emit ClientEnded(end);
}

void LobbyClient::ReadLobby() {
    const QByteArray bytes = lobby_.readAll();
    log_.write(bytes);
    log_.flush();
    pending_ += bytes;
    // Each pass consumes one complete line; a trailing partial line stays in pending_ until more
    // bytes come.
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1)) {
        const QByteArray line = pending_.left(end).trimmed();
        if (line.startsWith("client started ")) {
            // 15, 14 and 24 are the lengths of the prefixes matched; a number that does not parse
            // gives 0, which leaves ClientRunning false.
            pid_ = line.mid(15).toLongLong();
        } else if (line.startsWith("client exited ")) {
            Ended({false, line.mid(14).toInt()});
        } else if (line.startsWith("client killed by signal ")) {
            Ended({true, line.mid(24).toInt()});
        }
    }
}

} // namespace corvana::test
