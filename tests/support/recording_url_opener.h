#pragma once

#include "platform/url_opener.h"

#include <QList>
#include <QUrl>

namespace corvana::test {

// Records each page the client opens instead of starting a browser.
class RecordingUrlOpener final : public UrlOpener {
public:
    const QList<QUrl>& Opened() const { return opened_; }

protected:
    bool OpenWebUrl(const QUrl& url) override {
        opened_.append(url);
        return true;
    }

private:
    QList<QUrl> opened_;
};

} // namespace corvana::test
