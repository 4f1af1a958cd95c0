// Which addresses reach the browser: the desktop opener with the desktop's handlers replaced
// by a recorder, so no browser starts, and the recording opener the tests of pages use.
#include "platform/desktop_url_opener.h"
#include "support/recording_url_opener.h"

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Takes what the desktop would open, for every scheme it is registered for.
class DesktopHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> handled;
public slots:
    void Handle(const QUrl& url) { handled.append(url); }
};

const struct {
    const char* url;
    bool opens;
} kCases[] = {
    {"https://example.invalid/member?l=1&z=2", true},
    {"http://127.0.0.1:8080/exchange", true},
    {"file:///etc/passwd", false},
    {"ftp://127.0.0.1/x", false},
    {"mailto:someone@example.invalid", false},
    {"javascript:alert(1)", false},
    {"member.php", false},
    {"http:///no-host", false},
    {"", false},
};

// Opens every case; returns the addresses that should have gone through.
QList<QUrl> OpenEach(UrlOpener& opener) {
    QList<QUrl> expected;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(opener.Open(url), c.opens);
        if (c.opens)
            expected.append(url);
    }
    return expected;
}

TEST(UrlOpener, OnlyWebAddressesReachTheDesktop) {
    DesktopHandler handler;
    const char* schemes[] = {"http", "https", "file", "ftp", "mailto", "javascript"};
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &handler, "Handle");
    DesktopUrlOpener opener;
    const QList<QUrl> expected = OpenEach(opener);
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    EXPECT_EQ(handler.handled, expected);
}

TEST(UrlOpener, TheRecordingOpenerRefusesAsTheDesktopOneDoes) {
    test::RecordingUrlOpener opener;
    const QList<QUrl> expected = OpenEach(opener);
    EXPECT_EQ(opener.Opened(), expected);
}

} // namespace
} // namespace corvana

#include "url_opener_test.moc"
