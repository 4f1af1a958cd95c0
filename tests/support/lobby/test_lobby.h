#pragma once

#include "platform/lobby_wire.h"

#include <QLocalServer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <unordered_map>
#include <vector>

class QLocalSocket;

namespace corvana::test {

// A stand-in for the game lobby: it listens under its title, logs every message a client
// sends ("post 0x400", "restore", "minimize"), acknowledges window commands unless told to
// hang, sends its own messages to every client that listens, and can start the client.
class TestLobby : public QObject {
    Q_OBJECT

public:
    explicit TestLobby(QString endpointDir = DefaultLobbyDir(), QObject* parent = nullptr);
    ~TestLobby() override;

    bool Open(const QString& title);
    void Close();
    bool IsOpen() const { return server_.isListening(); }

    // false: window commands are logged but never acknowledged, like a hung lobby.
    void SetAnswering(bool answering) { answering_ = answering; }

    // Posts msg (parameters 0) to every client that keeps a receiving connection open.
    void SendToClients(quint32 msg);
    int ListeningClients() const { return static_cast<int>(listeners_.size()); }

    // Starts the client with a full command line, logged as "client started PID"; its end is
    // logged as "client exited N", or "client killed by signal N" when a signal ended it.
    bool StartClient(const QString& program, const QStringList& arguments);

    const QStringList& Log() const { return log_; }

    // Takes in every connection already made to the lobby and what its peer has written so far,
    // so that whatever the lobby does next comes after every post made before it, however busy
    // the machine.
    void CatchUp();

signals:
    void Logged(const QString& line);

private:
    void Accept();
    void Read(QLocalSocket* peer);
    void Record(const QString& line);

    QString endpointDir_;
    QLocalServer server_;
    std::vector<QLocalSocket*> listeners_;
    std::unordered_map<QLocalSocket*, QByteArray> inboxes_; // bytes short of a whole frame
    int accepted_ = 0;
    bool answering_ = true;
    QStringList log_;
    QProcess client_;
};

// How a message appears in the log.
QString PostLogLine(quint32 msg);

} // namespace corvana::test
