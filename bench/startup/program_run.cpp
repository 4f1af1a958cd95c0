/*
 * Times one run of a program against the in-process server. The constructor sends the program's
 * output to the null device and lets the server's signals stamp the first connection and first
 * packet against a timer. Start clears both stamps and restarts that timer before launching, so
 * each run measures from its own start. WaitForFirstPacket runs a local event loop so the server
 * can receive, and the destructor kills the program and its descendants.
 */
#include "program_run.h"

#include "process_probe.h"

#include <QEventLoop>
#include <QTimer>
#include <csignal>

namespace corvana::bench {

ProgramRun::ProgramRun(test::TableScript script) : server_(std::move(script)) {
    // What the programs print (the browser's start-up report among it) would bury the figures.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&server_, &test::TableServer::ClientConnected, [this] {
        // Only the first connection is stamped, so a later reconnect leaves the time unchanged.
        if (connectedNs_ < 0)
            connectedNs_ = sinceStart_.nsecsElapsed();
    });
    QObject::connect(&server_, &test::TableServer::PacketArrived, [this] {
        if (firstPacketNs_ < 0)
            firstPacketNs_ = sinceStart_.nsecsElapsed();
    });
}

ProgramRun::~ProgramRun() {
    if (process_.state() == QProcess::NotRunning)
        return;
    // The browser's processes would outlive a killed client for a while: they go by their ids,
    // found before their parent goes.
    const std::vector<qint64> started = DescendantsOf(process_.processId());
    process_.kill();
    process_.waitForFinished();
    for (qint64 pid : started)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

bool ProgramRun::Listen() {
    return server_.Listen();
}

bool ProgramRun::Start(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    // -1 means not yet, so a stamp from an earlier run cannot pass as this one's.
    connectedNs_ = firstPacketNs_ = -1;
    sinceStart_.start();
    process_.start(program, arguments);
    return process_.waitForStarted();
}

double ProgramRun::WaitForFirstPacket(int timeoutMs) {
    // The loop quits at the timeout, the packet or the program's exit, whichever comes first;
    // without a packet the stamp stays -1 and ToMs gives -1.
    if (firstPacketNs_ < 0) {
        QEventLoop loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        QObject::connect(&server_, &test::TableServer::PacketArrived, &loop, &QEventLoop::quit);
        QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return ToMs(firstPacketNs_);
}

void ProgramRun::Pass(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace corvana::bench
