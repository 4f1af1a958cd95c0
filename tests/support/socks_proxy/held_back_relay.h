#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QtGlobal>

namespace corvana {
class TimerDriver;
}

namespace corvana::test {

// A relay on the loopback interface in front of another port (a proxy): what the client sends
// goes on at once, and what the port answers is held back until the connection is holdMs old on
// the driver's clock, then passed on as it comes. As a distant proxy, a chain of them, or one
// that has to try the server again: its tunnel opens holdMs after the client's connection.
class HeldBackRelay : public QObject {
    Q_OBJECT

public:
    HeldBackRelay(quint16 target, int holdMs, TimerDriver& driver, QObject* parent = nullptr);

    bool Listen();
    quint16 Port() const { return server_.serverPort(); }
    // Connections taken so far.
    int Connections() const { return connections_; }

private:
    void Accept();

    quint16 target_;
    int holdMs_;
    TimerDriver& driver_;
    QTcpServer server_;
    int connections_ = 0;
};

} // namespace corvana::test
