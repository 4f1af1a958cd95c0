#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace corvana::test {

// The program as the lobby starts it, in a folder of its own: a copy of the program beside the
// shared sound folder (so the hand history it keeps beside itself lands in the run's folder),
// a game folder, a private runtime folder for the lobby link, the table server in its playing
// mode and the test lobby that starts the client.
class ClientRun {
public:
    ClientRun();
    ~ClientRun();

    // Starts the table server with these arguments (its mode among them) and the lobby with a
    // command line naming it (through the SOCKS5 proxy at proxyPort when that is not 0).
    // Returns why it could not.
    QString Start(const QStringList& serverArguments, quint16 proxyPort = 0);
    // Before a start: the run's lib/ folder, where the client looks for the browser library,
    // links to folder in place of the build's, or is left out when folder is empty.
    void UseLibraryFolder(const QString& folder) { libraryFolder_ = folder; }
    // The same with this location text in the lobby's line, and the line cut at every blank
    // into arguments of its own, as a shell cuts a line that is not quoted.
    QString StartWithLineCutAtBlanks(const QStringList& serverArguments, const QString& location);
    // The same with the program's folder mounted read-only for the lobby and the client (in a
    // mount namespace of their own, which needs unshare and the right to mount).
    QString StartWithReadOnlyProgramFolder(const QStringList& serverArguments);
    // Waits for the table server to end by itself.
    bool WaitForServer(int ms);
    // Waits until the table server has printed text.
    bool WaitForServerOutput(const QByteArray& text, int ms);
    // Waits until the lobby or the client it started has printed text.
    bool WaitForLobbyOutput(const QByteArray& text, int ms);
    // The client's process id once the lobby has started it; 0 when it did not within ms.
    qint64 ClientPid(int ms);
    int ServerExitCode() const;
    QByteArray ServerOutput();
    // Stops the lobby and the client it started, and returns what they printed.
    QByteArray StopLobby();
    // A file of the client's data folder: beside the program, or under the user's data folder
    // (XDG_DATA_HOME, a folder of the run's own) when the program's folder is read-only.
    QString DataFile(const QString& name) const;
    QString UserDataFile(const QString& name) const;
    QString ProgramFolder() const;

private:
    // How the lobby's line reaches the client: whole (one argument) or cut at blanks.
    enum class Line { Whole, CutAtBlanks };
    QString StartLobby(const QStringList& serverArguments, quint16 proxyPort,
                       bool readOnlyProgramFolder, Line line = Line::Whole,
                       const QString& location = QStringLiteral("本地测试桌"));

    QTemporaryDir dir_;
    std::optional<QString> libraryFolder_;
    QProcess server_;
    QProcess lobby_;
    QByteArray serverOutput_;
    QByteArray lobbyOutput_;
};

} // namespace corvana::test
