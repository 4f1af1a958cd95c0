#include "bare_login_table.h"

#include <QHostAddress>
#include <QLineEdit>

namespace corvana::bench {
namespace {

constexpr int kTickMs = 50;
constexpr int kLoginEvery = 4;
constexpr int kLoginPacketSize = 272;

} // namespace

BareLoginTable::BareLoginTable(quint16 port) {
    window_.resize(1024, 768);
    // The client's chat box: its place on the table, the keyboard once the window is active.
    auto* line = new QLineEdit(&window_);
    line->setGeometry(312, 732, 250, 33);
    line->setFocus();
    window_.show();
    connect(&tick_, &QTimer::timeout, this, &BareLoginTable::Tick);
    socket_.connectToHost(QHostAddress::LocalHost, port);
    tick_.start(kTickMs);
}

// The tick goes on after the login, as a pump does, with nothing more to do.
void BareLoginTable::Tick() {
    if (++ticks_ < kLoginEvery)
        return;
    ticks_ = 0;
    if (sent_ || socket_.state() != QAbstractSocket::ConnectedState)
        return;
    socket_.write(QByteArray(kLoginPacketSize, '\0'));
    sent_ = true;
    emit LoggedIn();
}

quint16 PortArgument(const QStringList& arguments) {
    return arguments.size() > 1 ? arguments[1].toUShort() : 0;
}

} // namespace corvana::bench
