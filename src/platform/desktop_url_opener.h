#pragma once

#include "platform/url_opener.h"

namespace corvana {

// The program's opener: the desktop's default browser. It never waits for the page.
class DesktopUrlOpener final : public UrlOpener {
protected:
    bool OpenWebUrl(const QUrl& url) override;
};

} // namespace corvana
