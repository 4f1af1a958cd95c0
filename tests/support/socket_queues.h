#pragma once

#include <QAbstractSocket>
#include <QtGlobal>
#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace corvana::test {

// What the kernel holds for the socket's connection in the queue that request names; 0 when the
// socket has no connection.
inline qint64 KernelQueue(const QAbstractSocket& socket, unsigned long request) {
    int queued = 0;
    if (socket.socketDescriptor() < 0 ||
        ::ioctl(static_cast<int>(socket.socketDescriptor()), request, &queued) != 0)
        return 0;
    return queued;
}

// Bytes written to socket that its peer's machine has not taken yet: those in the socket's own
// buffer and those the kernel has not sent or seen acknowledged. On loopback the peer's kernel
// has them once this is 0.
inline qint64 UnsentBytes(const QAbstractSocket& socket) {
    return socket.bytesToWrite() + KernelQueue(socket, SIOCOUTQ);
}

// Bytes that have reached socket and that nobody has read yet: in the kernel and in the socket's
// own buffer.
inline qint64 UnreadBytes(const QAbstractSocket& socket) {
    return socket.bytesAvailable() + KernelQueue(socket, FIONREAD);
}

} // namespace corvana::test
