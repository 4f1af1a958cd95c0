#include "support/hostile/unread_bytes.h"

#include <QFile>
#include <QList>

namespace corvana::test {
namespace {

// "0100007F:1F90": an address and a port, both hexadecimal.
quint16 PortOf(const QByteArray& endpoint) {
    const qsizetype colon = endpoint.lastIndexOf(':');
    return colon < 0 ? 0 : static_cast<quint16>(endpoint.mid(colon + 1).toUInt(nullptr, 16));
}

} // namespace

qint64 UnreadBytes(quint16 localPort, quint16 peerPort) {
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    qint64 unread = 0;
    bool found = false;
    // "sl local remote state tx_queue:rx_queue ...", under a line of column names.
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        const quint16 local = PortOf(fields[1]);
        const quint16 remote = PortOf(fields[2]);
        const QList<QByteArray> queues = fields[4].split(':');
        if (queues.size() != 2)
            continue;
        if (local == localPort && remote == peerPort) {
            unread += queues[0].toLongLong(nullptr, 16); // not yet taken by the peer's kernel
            found = true;
        } else if (local == peerPort && remote == localPort) {
            unread += queues[1].toLongLong(nullptr, 16); // not yet read by the peer's program
            found = true;
        }
    }
    return found ? unread : -1;
}

} // namespace corvana::test
