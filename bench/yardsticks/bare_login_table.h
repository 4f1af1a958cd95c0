#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

namespace corvana::bench {

// The least a Qt Widgets table program does to log in as the client does: a 1024x768 window
// with a text line holding the keyboard where the client has its chat box (its caret blinks as
// the chat box's does), and a 50 ms tick that starts with the connection to the loopback port;
// at every fourth tick, once connected, it sends the 272-byte login packet, once.
class BareLoginTable : public QObject {
    Q_OBJECT
public:
    explicit BareLoginTable(quint16 port);
    QWidget& Window() { return window_; }

signals:
    void LoggedIn();

private:
    void Tick();

    QWidget window_;
    QTimer tick_;
    QTcpSocket socket_;
    int ticks_ = 0;
    bool sent_ = false;
};

// The port of a yardstick's command line (its first argument); 0 when it is not one.
quint16 PortArgument(const QStringList& arguments);

} // namespace corvana::bench
