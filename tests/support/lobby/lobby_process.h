#pragma once

#include "support/signal_waiter.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>

namespace corvana::test {

// The test-lobby program (tools/test-lobby) as a separate process, driven through its standard
// input and read through its output, so that a client blocked in a window command does not
// block the lobby that has to answer it.
class LobbyProcess {
public:
    LobbyProcess(QString program, QString dir)
        : program_(std::move(program)), dir_(std::move(dir)) {}
    ~LobbyProcess() { Stop(); }

    // Kills the lobby: its endpoint is gone, as when the lobby window has been closed.
    void Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Starts the lobby under title (and the client, when given) and waits until it listens.
    bool Start(const QString& title, const QStringList& client = {}) {
        process_.start(
            program_,
            QStringList{QStringLiteral("--dir"), dir_, QStringLiteral("--title"), title} + client);
        return WaitForLine(QStringLiteral("ready"));
    }

    // Sends one command line, times over in one write, and waits until the lobby has carried
    // them all out.
    bool Command(const QString& line, int times = 1) {
        const QString done = QStringLiteral("done ") + line;
        const int before = Count(done);
        process_.write((line + QLatin1Char('\n')).repeated(times).toUtf8());
        return WaitForLine(done, before + times);
    }

    // Waits until the program has printed line count times since it started.
    bool WaitForLine(const QString& line, int count = 1) {
        return WaitUntil([&] { return Count(line) >= count; });
    }

    // How often the program has printed line so far.
    int Count(const QString& line) {
        while (process_.canReadLine())
            lines_.append(QString::fromUtf8(process_.readLine()).trimmed());
        return static_cast<int>(lines_.count(line));
    }

    const QStringList& Lines() const { return lines_; }
    qint64 ProcessId() const { return process_.processId(); }

    // Waits for the program to end by itself: its exit code, -1 when it crashed or still runs.
    int WaitForExit() {
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished();
        if (process_.state() != QProcess::NotRunning ||
            process_.exitStatus() != QProcess::NormalExit)
            return -1;
        return process_.exitCode();
    }
    // What the program wrote to its error output (a sanitizer's report, for one).
    QString ErrorOutput() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QString program_;
    QString dir_;
    QProcess process_;
    QStringList lines_;
};

} // namespace corvana::test
