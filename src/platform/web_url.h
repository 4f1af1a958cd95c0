#pragma once

#include <QUrl>

namespace corvana {

// The only addresses the client hands to the network or to the browser: http and https with a
// host. Anything else (files, other schemes, relative or broken addresses) could read or start
// something on this machine.
inline bool IsWebUrl(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace corvana
