// The stand-in web site over real loopback TCP: files of its folder and added files with their
// content types, 404 for what is missing, and no way out of its folder.
#include "controls/gif/gif_frame_encoder.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"
#include "support/table_server/site_path.h"
#include "support/table_server/web_site.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Each request goes straight to SiteRelativePath, with no server involved. A null expected path
// means no value must come back. The accepted cases show the leading slash dropped and
// percent-escapes decoded as UTF-8. The refused cases cover the bare root, a missing leading
// slash, dot segments (raw or escaped), empty segments, escaped slashes and backslashes, a drive
// prefix, an escaped NUL, and a byte that is not valid UTF-8.
TEST(SiteRelativePath, KeepsPlainPathsAndRefusesEveryWayOut) {
    const struct {
        const char* request;
        const char* path; // nullptr: refused
    } cases[] = {
        {"/ad.html", "ad.html"},
        {"/goods/12.gif", "goods/12.gif"},
        {"/%E5%B9%BF%E5%91%8A.html", "广告.html"},
        {"/", nullptr},
        {"ad.html", nullptr},
        {"/../secret.txt", nullptr},
        {"/goods/../../secret.txt", nullptr},
        {"/./ad.html", nullptr},
        {"//etc/passwd", nullptr},
        {"/goods//12.gif", nullptr},
        {"/%2e%2e/secret.txt", nullptr},
        {"/goods%2f..%2f..%2fsecret.txt", nullptr},
        {"/goods%2F12.gif", nullptr},
        {"/..%5csecret.txt", nullptr},
        {"/..\\secret.txt", nullptr},
        {"/c:/secret.txt", nullptr},
        {"/ad.html%00.gif", nullptr},
        {"/%ff.html", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const std::optional<QString> path = SiteRelativePath(c.request);
        if (c.path) {
            EXPECT_EQ(path, QString::fromUtf8(c.path));
        } else {
            // gtest builds the streamed message only when the expectation fails. So the
            // dereference runs only when a value came back, and it prints the path that should
            // have been refused.
            EXPECT_FALSE(path) << path->toStdString();
        }
    }
}

// Holds the parsed answer. Status stays 0 and type and body stay empty if the reply never
// completes.
struct Answer {
    int status = 0;
    QByteArray type;
    QByteArray body;
};

// One GET with the request target exactly as written, so nothing on the way tidies it up.
Answer Get(quint16 port, const QByteArray& target) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QByteArray data;
    // Chunks are appended as they arrive, so one reply may be put together from several reads.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { data += socket.readAll(); });
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    Answer answer;
    // Returns false until the blank line ending the headers has arrived, and then until the body
    // reaches Content-Length. For example, with the header end found at offset 100 and a length of
    // 14, at least 100 + 4 + 14 = 118 bytes are needed.
    const auto complete = [&] {
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        qsizetype length = 0;
        // Splitting on '\n' and trimming drops each '\r'. The status line is in this list too, but
        // it matches neither prefix.
        for (const QByteArray& line : data.left(end).split('\n')) {
            const QByteArray header = line.trimmed();
            if (header.toLower().startsWith("content-length:"))
                length = header.mid(15).trimmed().toLongLong();
            if (header.toLower().startsWith("content-type:"))
                answer.type = header.mid(13).trimmed();
        }
        if (data.size() < end + 4 + length)
            return false;
        // The three digits after the 9-character "HTTP/1.1 " prefix of the status line.
        answer.status = data.mid(9, 3).toInt();
        answer.body = data.mid(end + 4, length);
        return true;
    };
    // A timeout fails the test but still returns whatever was parsed, so the caller's checks
    // report too.
    EXPECT_TRUE(WaitUntil(complete)) << target.toStdString();
    return answer;
}

// secret.txt sits in the temporary root, outside the served "site" folder, and link.txt inside the
// folder points at it. root_ is declared before site, so it exists when site's initializer calls
// root_.filePath.
class WebSiteTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        // Creates both site and site/goods before any file is written into them.
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("site/goods")));
        Write(QStringLiteral("secret.txt"), "secret");
        Write(QStringLiteral("site/ad.html"), "<p>Corvana</p>");
        Write(QStringLiteral("site/goods/rules.xml"), "<rules/>");
        ASSERT_TRUE(QFile::link(root_.filePath(QStringLiteral("secret.txt")),
                                root_.filePath(QStringLiteral("site/link.txt"))));
        // Must succeed before any Get, since the tests read Port() only after listening.
        ASSERT_TRUE(site.Listen());
    }

    // A fatal assertion in this void helper returns from the helper only. SetUp then goes on, and
    // the test is marked failed.
    void Write(const QString& relative, const QByteArray& bytes) {
        QFile file(root_.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    QTemporaryDir root_;
    WebSite site{root_.filePath(QStringLiteral("site"))};
};

// An added file wins over a file on disk at the same path: ad.html on disk holds "<p>Corvana</p>",
// yet "<p>added</p>" is served. A folder path such as /goods is answered like a missing file.
TEST_F(WebSiteTest, ServesItsFolderAndAddedFilesByType) {
    // A 4×3 two-colour indexed picture filled with colour index 1, giving real GIF bytes to serve.
    QImage picture(4, 3, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(200, 40, 40), qRgb(250, 240, 200)});
    picture.fill(1);
    const QByteArray gif = EncodeFrameGIF(picture, -1);
    site.AddFile(QStringLiteral("goods/7.gif"), gif);
    site.AddFile(QStringLiteral("ad.html"), "<p>added</p>");
    const struct {
        const char* target;
        int status;
        QByteArray type;
        QByteArray body;
    } cases[] = {
        {"/goods/rules.xml", 200, "application/xml", "<rules/>"},
        {"/goods/7.gif", 200, "image/gif", gif},
        {"/ad.html", 200, "text/html; charset=utf-8", "<p>added</p>"},
        // A missing file is a small page, as browsers expect of a 404.
        {"/goods/8.gif", 404, "text/html; charset=utf-8", "<html><body>not found</body></html>"},
        {"/goods", 404, "text/html; charset=utf-8", "<html><body>not found</body></html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Answer answer = Get(site.Port(), c.target);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.type, c.type);
        EXPECT_EQ(answer.body, c.body);
    }
    // Confirms the image/gif case compared actual GIF data, not an empty encoder result.
    EXPECT_TRUE(gif.startsWith("GIF89a"));
}

// Traversal attempts in the target get 400. The link passes the path check, so it reaches the
// lookup and gets 404.
TEST_F(WebSiteTest, NothingOutsideItsFolderIsServed) {
    const struct {
        const char* target;
        int status;
    } cases[] = {
        {"/../secret.txt", 400},     {"/goods/../../secret.txt", 400},
        {"/%2e%2e/secret.txt", 400}, {"/goods%2f..%2f..%2fsecret.txt", 400},
        {"/link.txt", 404}, // a link inside the folder to a file outside it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Answer answer = Get(site.Port(), c.target);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_FALSE(answer.body.contains("secret"));
    }
    // Every request is counted, the refused ones included: five cases give five requests.
    EXPECT_EQ(site.Requests(), static_cast<int>(std::size(cases)));
}

} // namespace
} // namespace corvana::test
