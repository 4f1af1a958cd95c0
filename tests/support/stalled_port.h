#pragma once

#include <QtGlobal>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvana::test {

// A loopback port whose connections never open: its listening queue holds one connection that
// is never taken, so the kernel drops the first packet of every new one and a client stays in
// its connect until its own limit, as with a proxy or a server that has stopped answering.
class StalledPort {
public:
    StalledPort() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener_, any, sizeof address) != 0 || ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, any, &length) != 0)
            return;
        if (::connect(filler_, any, sizeof address) == 0) // the one the queue has room for
            port_ = ntohs(address.sin_port);
    }
    ~StalledPort() {
        ::close(filler_);
        ::close(listener_);
    }
    StalledPort(const StalledPort&) = delete;
    StalledPort& operator=(const StalledPort&) = delete;

    // 0 when the port could not be set up.
    quint16 Port() const { return port_; }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    quint16 port_ = 0;
};

} // namespace corvana::test
