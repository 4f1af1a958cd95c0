#pragma once

#include "support/table_server/table_server.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace corvana::bench {

// One run of a program against a game server on loopback that lives in this process and plays
// script: the time from the program's start to its whole first packet at the server, and the
// process itself for /proc. Ending the run kills the program and every process it started.
class ProgramRun {
public:
    explicit ProgramRun(test::TableScript script);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    ~ProgramRun();

    // False when the server cannot listen.
    bool Listen();
    quint16 Port() const { return server_.Port(); }

    bool Start(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment);
    // Milliseconds from the start to the last byte of the first packet at the server; negative
    // when none arrived within timeoutMs.
    double WaitForFirstPacket(int timeoutMs);
    // Milliseconds from the start to the connection at the server; negative before it.
    double ConnectedMs() const { return ToMs(connectedNs_); }
    // Runs the event loop (the server answering) for ms milliseconds.
    static void Pass(int ms);
    bool IsRunning() const { return process_.state() == QProcess::Running; }
    qint64 Pid() const { return process_.processId(); }

private:
    static double ToMs(qint64 ns) { return ns < 0 ? -1 : static_cast<double>(ns) / 1e6; }

    test::TableServer server_;
    QProcess process_;
    QElapsedTimer sinceStart_;
    qint64 connectedNs_ = -1;
    qint64 firstPacketNs_ = -1;
};

} // namespace corvana::bench
