#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace corvana {

// Where the game server is and how to reach it, as the lobby's command line gives it.
struct ConnectionSettings {
    QString ServerHost;     // a dotted IPv4 address when a SOCKS5 proxy is used
    quint16 ServerPort = 0; // 1 to 65535
    qint16 ProxyType = 0;   // 0 direct, 5 SOCKS5, anything else: no connection
    QString ProxyHost;
    quint16 ProxyPort = 0;
    QByteArray ProxyUser; // GBK bytes, at most 255
    QByteArray ProxyPass; // GBK bytes, at most 255
};

inline constexpr qint16 kProxyDirect = 0;
inline constexpr qint16 kProxySocks5 = 5;

} // namespace corvana
