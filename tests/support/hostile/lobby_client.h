#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

class QFile;

namespace corvana::test {

// How the client under test ended: by itself with an exit code, or killed by a signal.
struct ClientEnd {
    bool signalled = false;
    int code = 0;
};

// The client under test as a player starts it: the test lobby (in the client's folder, with a
// runtime folder of its own) starts it with a lobby command line. Its output and the lobby's
// go to a log file; the lobby tells the client's process id and its end.
class LobbyClient : public QObject {
    Q_OBJECT

public:
    // folder holds bin/corvana, common/, game/ and run/ (see LayOutClientFolder).
    LobbyClient(QString lobbyProgram, QString folder, QFile& log, QObject* parent = nullptr);
    ~LobbyClient() override;

    // Starts the lobby and the client, which plays at the server on serverPort, in this
    // environment (with the sanitizer options, say) and on the offscreen platform.
    bool Start(quint16 serverPort, const QProcessEnvironment& environment);
    // Ends the lobby and, with it, the client (killed if it still runs); that end is not
    // reported.
    void Stop();
    bool ClientRunning() const { return pid_ != 0; }
    qint64 ClientPid() const { return pid_; }

signals:
    void ClientEnded(ClientEnd end);

private:
    void ReadLobby();
    void Ended(ClientEnd end);

    QString lobbyProgram_;
    QString folder_;
    QFile& log_;
    QProcess lobby_;
    QByteArray pending_;
    qint64 pid_ = 0;
    bool stopping_ = false;
};

} // namespace corvana::test
