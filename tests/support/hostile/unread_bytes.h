#pragma once

#include <QtGlobal>

namespace corvana::test {

// Bytes on their way over a loopback connection that the peer's program has not read yet: the
// kernel's send queue of our end (localPort) and the receive queue of the peer's end
// (peerPort), from Linux's table of TCP sockets. A peer that stops reading shows here long
// before anything stays in our own socket's buffer. -1 when neither end is found.
qint64 UnreadBytes(quint16 localPort, quint16 peerPort);

} // namespace corvana::test
