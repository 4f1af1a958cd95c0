/*
 * Runs microsocks as a child process on a freshly chosen loopback port and waits until it accepts
 * connections; the destructor kills it.
 */
#pragma once

#include "support/signal_waiter.h"

#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace corvana::test {

// A loopback port that nothing listens on right now.
inline quint16 FreeLoopbackPort() {
    // The probe releases the port when it is destroyed on return, so the port is known free only
    // at that moment.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// microsocks, the small SOCKS5 server Debian packages, on a free loopback port.
class Microsocks {
public:
    bool Start(const QStringList& credentials) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("microsocks"));
        if (program.isEmpty())
            return false;
        port_ = FreeLoopbackPort();
        process_.start(program, QStringList{QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                            QStringLiteral("-p"), QString::number(port_)} +
                                    credentials);
        // A started process may not be listening yet, so fresh probes try to connect, each waiting
        // up to 100 ms, until one connects or WaitUntil's five-second default passes.
        return process_.waitForStarted() && WaitUntil([&] {
                   QTcpSocket probe;
                   probe.connectToHost(QHostAddress::LocalHost, port_);
                   return probe.waitForConnected(100);
               });
    }
    ~Microsocks() {
        process_.kill();
        process_.waitForFinished();
    }
    quint16 Port() const { return port_; }

private:
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace corvana::test
