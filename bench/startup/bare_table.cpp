// The yardstick of the start-up benchmark: the least a Qt Widgets table program does. It shows a
// 1024x768 window, runs a 50 ms timer and, once connected to the loopback port it is given,
// sends one 272-byte packet, as a client logs in.
#include <QApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool ok = false;
    const quint16 port = arguments.size() == 2 ? arguments[1].toUShort(&ok) : 0;
    if (!ok) {
        qWarning("usage: bare-table PORT");
        return 2;
    }

    QWidget window;
    window.resize(1024, 768);
    window.show();

    qint64 ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(50);

    QTcpSocket socket;
    QObject::connect(&socket, &QTcpSocket::connected,
                     [&socket] { socket.write(QByteArray(272, '\0')); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    return app.exec();
}
