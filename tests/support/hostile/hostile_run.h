#pragma once

#include "support/hostile/client_files_watch.h"
#include "support/hostile/hostile_case.h"
#include "support/hostile/hostile_config_site.h"
#include "support/hostile/hostile_link.h"
#include "support/hostile/hostile_stream.h"
#include "support/hostile/lobby_client.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>
#include <deque>
#include <optional>

namespace corvana::test {

struct HostileRunSetup {
    QString lobbyProgram;
    // Laid out by LayOutClientFolder; the run keeps its log and sanitizer reports there too.
    QString clientFolder;
    QString failuresFolder;
    unsigned seed = 1;
    qint64 packets = 1000; // of the seeded stream, after which the run ends
    int intervalMs = 100;  // between packets, at the most one per interval on average
    // Sent instead of the seeded stream; the run ends with the client's first end.
    std::optional<HostileCase> replay;
};

struct HostileCounts {
    qint64 packets = 0;        // whole packets written to a logged-in client
    int crashes = 0;           // ended by a signal, by a sanitizer or with an exit code not 0
    int reports = 0;           // sanitizer report files
    int hangs = 0;             // stopped reading (or never logged in) while running
    int ended = 0;             // restarts after the client ended itself in a sound way
    int left = 0;              // restarts after the client left the table and stayed
    qint64 peakKb = 0;         // the client's largest resident size seen
    qint64 configurations = 0; // configuration messages naming files of the server's choice
    int encodedFetched = 0;    // hostile XML bodies in other encodings the client fetched
    int replaced = 0;          // files beside the client's program a download replaced

    int Failures() const { return crashes + reports + hangs + replaced; }
    void Add(const HostileCounts& other);
};

// One seed's run: the hostile server, and the client started by the test lobby and started
// again whenever it ends (or leaves the table) in a sound way, until the packets are sent.
// Among the packets go configuration messages that name the client's own files or hostile XML
// in other encodings, served by a site of the run's own; the files beside the program are
// checked whenever a client ends.
// It writes only while the client drains what it was sent, and then no faster than one packet
// per interval: the client takes one packet per tick of its pump, holds what arrives meanwhile
// in a ring and ends itself when the ring overflows. Every failure is kept under the failures
// folder as a case file (with the tail of the client's output and its sanitizer reports).
class HostileRun : public QObject {
    Q_OBJECT

public:
    explicit HostileRun(HostileRunSetup setup, QObject* parent = nullptr);
    ~HostileRun() override;

    // False, with why, when the server or the client cannot start.
    bool Start(QString* error);
    const HostileCounts& Counts() const { return counts_; }
    // Why the run stopped before its end (the client could not be started), else empty.
    const QString& Abandoned() const { return abandoned_; }
    const QStringList& Cases() const { return cases_; }

signals:
    void Finished();
    void Progress(const QString& line);

private:
    void StartClient();
    void Tick();
    void SendDue();
    std::optional<HostileWrite> NextWrite();
    bool AllSent() const;
    void CheckHang(qint64 unread);
    void CheckLeft();
    void SampleMemory();
    void OnClientEnded(ClientEnd end);
    void CheckFiles();
    void Restart();
    void Finish();
    int TakeReports(const QString& caseBase);
    void KeepCase(const QString& kind, const QString& reason, bool withReports);
    QByteArray LogTail() const;
    void SaveStack(const QString& base);

    HostileRunSetup setup_;
    QProcessEnvironment environment_;
    QFile log_;
    HostileLink link_;
    LobbyClient client_;
    HostileStream stream_;
    HostileConfigSite configSite_;
    ClientFilesWatch files_;
    std::deque<std::vector<QByteArray>> replayWrites_;
    std::optional<HostileWrite> pending_;
    QTimer ticker_;
    HostileCounts counts_;
    QStringList cases_;
    QString abandoned_;
    int tokens_ = 0;
    qint64 lastUnread_ = 0;
    QElapsedTimer unreadSteady_; // since the unread bytes last shrank or were none
    QElapsedTimer clientStarted_;
    QElapsedTimer closed_; // since the client closed its connection, while it runs
    QElapsedTimer memorySampled_;
    QElapsedTimer draining_;
    int startsWithoutLogin_ = 0;
    bool loggedInOnce_ = false;
    bool finished_ = false;
};

} // namespace corvana::test
