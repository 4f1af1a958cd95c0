#pragma once

#include "platform/web_url.h"

#include <QUrl>

namespace corvana {

// Opens a web page in the user's browser. Only web addresses are opened: the refusal lives
// here, so no implementation can pass a file or another scheme to the desktop.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the address is refused or the page could not be handed on.
    bool Open(const QUrl& url) { return IsWebUrl(url) && OpenWebUrl(url); }

protected:
    virtual bool OpenWebUrl(const QUrl& url) = 0;
};

} // namespace corvana
