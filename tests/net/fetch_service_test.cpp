// The fetch service against the stand-in web site and canned peers over real loopback TCP:
// how each download ends, what is refused before any request, the timeout on the hand-moved
// clock, and which bodies may replace a file.
#include "controls/kit/manual_timer_driver.h"
#include "net/fetch_service.h"
#include "platform/fault_trap.h"
#include "platform/handler_fault.h"
#include "platform/lobby_link.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"
#include "support/socks_proxy/microsocks.h"
#include "support/table_server/web_site.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace corvana {
namespace {

using test::WaitUntil;

// The page body the site serves as ad.html; its size doubles as an exact byte cap in the download
// cases.
const QByteArray kAdvert = "<html><body>Corvana</body></html>";
// Starts with GIF89a, so the picture check used below, a GIF8 prefix test, accepts it; it is 46
// bytes in all.
const QByteArray kPicture = QByteArray("GIF89a") + QByteArray(40, '\x01');

// A loopback peer that answers each request with fixed bytes and closes, or, with no bytes,
// accepts and never answers.
class CannedPeer : public QObject {
public:
    // Listening on port 0 lets the system pick a free loopback port, which Url reads back. Every
    // accepted connection is counted. With an empty answer the socket gets no readyRead handler,
    // so nobody reads the request and the peer stays silent; the timeout test relies on that.
    explicit CannedPeer(QByteArray answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                if (answer_.isEmpty())
                    continue;
                // The answer goes out only after the client has sent something, and then the peer
                // closes, so a reply with no Content-Length ends at the close.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->write(answer_);
                    socket->disconnectFromHost();
                });
            }
        });
    }

    QUrl Url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(server_.serverPort()));
    }
    // Counts accepted connections, answered or not; zero proves that a client never reached the
    // peer.
    int Connections() const { return connections_; }

private:
    QByteArray answer_;
    QTcpServer server_;
    int connections_ = 0;
};

// A bare HTTP/1.0 302 with an empty body, so the Location header is all the client can act on.
QByteArray Redirect(const QUrl& to) {
    return "HTTP/1.0 302 Found\r\nLocation: " + to.toEncoded() + "\r\nContent-Length: 0\r\n\r\n";
}

// Returns the path so a case can write and name its file in one expression; a failed open or a
// short write is reported without stopping the test.
QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        << path.toStdString();
    return path;
}

// An unreadable file yields a marker that no case expects, so a missing file can never compare
// equal to an empty body.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class FetchTest : public testing::Test {
protected:
    // Every Finished result is kept in arrival order; tests look results up by id because several
    // downloads may finish in any order.
    void SetUp() override {
        ASSERT_TRUE(siteDir_.isValid() && lobbyDir_.isValid());
        site.AddFile(QStringLiteral("ad.html"), kAdvert);
        site.AddFile(QStringLiteral("goods/7.gif"), kPicture);
        ASSERT_TRUE(site.Listen());
        QObject::connect(&service, &FetchService::Finished,
                         [this](const FetchResult& result) { results.push_back(result); });
    }

    // Each request gets a 4096-byte cap unless given one, plus the fixed timeout, which only the
    // hand-moved clock can reach.
    FetchRequest Request(const QUrl& url, qint64 maxBytes = 4096) const {
        return {.url = url, .maxBytes = maxBytes, .timeoutMs = kTimeoutMs};
    }

    // The result of the download with this id, once it has come.
    const FetchResult* ResultOf(quint64 id) const {
        for (const FetchResult& result : results)
            if (result.id == id)
                return &result;
        return nullptr;
    }

    // Waits with WaitUntil's default limit. If no result comes, the expectation has already
    // failed, and a static placeholder with id 0 is returned so the caller still gets a valid
    // reference.
    const FetchResult& Await(quint64 id) {
        EXPECT_TRUE(WaitUntil([&] { return ResultOf(id) != nullptr; })) << "download " << id;
        static const FetchResult kNone{.id = 0,
                                       .failure = FetchFailure::None,
                                       .reason = QStringLiteral("never finished"),
                                       .body = {}};
        const FetchResult* result = ResultOf(id);
        return result ? *result : kNone;
    }

    // Lets the event loop run a while, for things that must not happen.
    static void RunEvents() {
        // The predicate is never true, so this always spins the event loop for the full 100 ms.
        WaitUntil([] { return false; }, 100);
    }

    static constexpr int kTimeoutMs = 3000;
    // Members are built in declaration order: each directory comes before what takes its path, the
    // lobby before the trap, the clock before the driver, and the trap and driver before the
    // service that is built from them.
    QTemporaryDir siteDir_;
    QTemporaryDir lobbyDir_;
    test::WebSite site{siteDir_.path()};
    LobbyLink lobby{lobbyDir_.path()}; // no title: restoring does nothing
    FaultTrap trap{lobby};
    ManualClock clock;
    ManualTimerDriver driver{clock};
    // The service's timers run on the driver, so a timeout happens only when a test advances it.
    FetchService service{trap, &driver};
    std::vector<FetchResult> results;
};

// All seven downloads are started before any is awaited, so they run at the same time, and each
// result is then matched by its id.
TEST_F(FetchTest, EachDownloadEndsAsItsAnswerDeserves) {
    // HTTP/1.0 with no Content-Length: the body's size shows only as it grows, so the 1000-byte
    // cap must be enforced while reading.
    CannedPeer endless("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" +
                       QByteArray(5000, 'a'));
    const QString local = WriteFile(siteDir_.filePath(QStringLiteral("local.txt")), "local");
    CannedPeer toFile(Redirect(QUrl::fromLocalFile(local)));
    // A free loopback port with nothing listening, so a connection to it is refused.
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/").arg(test::FreeLoopbackPort()));
    // A cap equal to the body's size passes, while one byte less fails on the declared length; a
    // redirect to a local file ends as an HTTP status failure with no body.
    const struct {
        const char* name;
        QUrl url;
        qint64 maxBytes;
        FetchFailure failure;
        QByteArray body;
    } cases[] = {
        {"a page arrives", site.Url(QStringLiteral("ad.html")), 4096, FetchFailure::None, kAdvert},
        {"a body of the cap's size arrives", site.Url(QStringLiteral("ad.html")), kAdvert.size(),
         FetchFailure::None, kAdvert},
        {"a missing page fails",
         site.Url(QStringLiteral("none.html")),
         4096,
         FetchFailure::HttpStatus,
         {}},
        {"a declared body over the cap fails",
         site.Url(QStringLiteral("ad.html")),
         kAdvert.size() - 1,
         FetchFailure::TooLarge,
         {}},
        {"an undeclared body growing over the cap fails",
         endless.Url(),
         1000,
         FetchFailure::TooLarge,
         {}},
        {"a refused connection fails", nobody, 4096, FetchFailure::Network, {}},
        {"a redirect to a file is not followed", toFile.Url(), 4096, FetchFailure::HttpStatus, {}},
    };
    std::vector<quint64> ids;
    for (const auto& c : cases)
        ids.push_back(service.Fetch(Request(c.url, c.maxBytes)));
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const FetchResult& result = Await(ids[i]);
        EXPECT_EQ(result.failure, cases[i].failure) << result.reason.toStdString();
        EXPECT_EQ(result.body, cases[i].body);
        // A failure always carries a reason, and a success never does.
        EXPECT_EQ(result.reason.isEmpty(), result.Ok());
    }
    // Exactly one Finished per download, none doubled.
    EXPECT_EQ(results.size(), ids.size());
}

// A redirect stays on the scheme, host and port it was asked of: a server on the way must not
// send a download to a place of its choosing. The client asks for each address once, the
// redirect's first and, within the origin, its target; what counts is on how many connections
// the site is asked for it. Qt's HTTP thread sometimes writes a request once more on the
// connection that carried it (seen on a loaded machine: the redirected request twice on one
// connection, the redirect then followed on a new one), which the client did not ask for; a
// second ask of the client's own, while the first is under way, comes on a connection of its
// own.
TEST_F(FetchTest, ARedirectIsFollowedOnlyWithinItsOrigin) {
    QTemporaryDir otherDir;
    test::WebSite other{otherDir.path()};
    other.AddFile(QStringLiteral("ad.html"), "<html><body>elsewhere</body></html>");
    ASSERT_TRUE(other.Listen());
    // One set per path, so a request written twice on one connection counts once, while a second
    // connection counts again.
    std::map<QString, std::set<quint16>> connectionsAsking; // by path, the client's ports
    QObject::connect(&site, &test::WebSite::Requested,
                     [&](const QString& path, quint16 clientPort) {
                         connectionsAsking[path].insert(clientPort);
                     });
    // operator[] makes an empty set for a path never asked for, which counts as zero.
    const auto connectionsFor = [&](const char* path) {
        return connectionsAsking[QString::fromLatin1(path)].size();
    };
    const struct {
        const char* name;
        QUrl to;
        FetchFailure failure;
        QByteArray body;
    } cases[] = {
        {"the same site", site.Url(QStringLiteral("ad.html")), FetchFailure::None, kAdvert},
        {"another port", other.Url(QStringLiteral("ad.html")), FetchFailure::HttpStatus, {}},
        {"another host name",
         QUrl(QStringLiteral("http://localhost:%1/ad.html").arg(site.Port())),
         FetchFailure::HttpStatus,
         {}},
        {"another scheme",
         QUrl(QStringLiteral("https://127.0.0.1:%1/ad.html").arg(site.Port())),
         FetchFailure::HttpStatus,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case points moved.html at its own target before the fetch.
        site.AddRedirect(QStringLiteral("moved.html"), c.to);
        // Cleared for each case so the counts below cover this fetch alone.
        connectionsAsking.clear();
        const FetchResult& result =
            Await(service.Fetch(Request(site.Url(QStringLiteral("moved.html")))));
        EXPECT_EQ(result.failure, c.failure) << result.reason.toStdString();
        EXPECT_EQ(result.body, c.body);
        EXPECT_EQ(connectionsFor("/moved.html"), 1u);
        // The target is asked for only when the redirect was followed.
        EXPECT_EQ(connectionsFor("/ad.html"), c.failure == FetchFailure::None ? 1u : 0u);
    }
    EXPECT_EQ(other.Requests(), 0);
}

TEST_F(FetchTest, OtherAddressesAreRefusedWithoutARequest) {
    // A live peer stands behind the ftp address, so any connection attempt would show in its
    // count.
    CannedPeer peer("HTTP/1.0 200 OK\r\n\r\nfrom ftp");
    const QString local = WriteFile(siteDir_.filePath(QStringLiteral("local.txt")), "local");
    // A local file, another scheme, a relative address and an http address with an empty host.
    const QUrl refused[] = {
        QUrl::fromLocalFile(local),
        QUrl(QStringLiteral("ftp://127.0.0.1:%1/x").arg(peer.Url().port())),
        QUrl(QStringLiteral("ad.html")),
        QUrl(QStringLiteral("http:///ad.html")),
    };
    std::vector<quint64> ids;
    for (const QUrl& url : refused)
        ids.push_back(service.Fetch(Request(url)));
    // Fetch hands back an id first and reports even an immediate refusal later, so a caller can
    // store the id before its result arrives.
    EXPECT_TRUE(results.empty()) << "refusals come from the event loop, not from the call";
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(refused[i].toString().toStdString());
        EXPECT_EQ(Await(ids[i]).failure, FetchFailure::NotWebUrl);
    }
    // Gives any stray connection time to show before the counts are checked.
    RunEvents();
    EXPECT_EQ(peer.Connections(), 0);
    EXPECT_EQ(site.Requests(), 0);
}

TEST_F(FetchTest, ASilentServerTimesOutOnTheClockAndACancelledDownloadEndsQuietly) {
    // Accepts and never answers, so only the timeout can end the download.
    CannedPeer silent({});
    const quint64 waited = service.Fetch(Request(silent.Url()));
    const quint64 cancelled = service.Fetch(Request(silent.Url()));
    // Waits until a connection exists, so the downloads are under way before one is cancelled.
    ASSERT_TRUE(WaitUntil([&] { return silent.Connections() >= 1; }));
    service.Cancel(cancelled);
    // One millisecond short of the timeout nothing has ended, and the cancelled download reports
    // nothing at all.
    driver.Advance(kTimeoutMs - 1);
    RunEvents();
    EXPECT_TRUE(results.empty());
    // Reaching the timeout exactly ends the waited download inside Advance itself, with no event
    // loop run.
    driver.Advance(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].id, waited);
    EXPECT_EQ(results[0].failure, FetchFailure::Timeout);
    // Another full timeout still brings nothing from the cancelled download.
    driver.Advance(kTimeoutMs);
    RunEvents();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(FetchTest, FetchToFileReplacesTheFileOnlyWithACheckedBody) {
    // Accepts bodies that start with GIF8, so kPicture passes and the HTML page fails.
    const auto isGif = [](const QByteArray& body) { return body.startsWith("GIF8"); };
    const struct {
        const char* name;
        QString path;
        FetchFailure failure;
        QByteArray file;
    } cases[] = {
        {"a picture replaces the file", QStringLiteral("goods/7.gif"), FetchFailure::None,
         kPicture},
        {"a page fails the check", QStringLiteral("ad.html"), FetchFailure::CheckRefused, "old"},
        {"a missing file fails", QStringLiteral("goods/8.gif"), FetchFailure::HttpStatus, "old"},
    };
    QTemporaryDir target;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file in a fresh directory, named after the case and holding
        // "old".
        const QString path = WriteFile(target.filePath(QString::fromUtf8(c.name)), "old");
        int checks = 0;
        const quint64 id =
            service.FetchToFile(Request(site.Url(c.path)), path, [&](const QByteArray& body) {
                ++checks;
                return isGif(body);
            });
        EXPECT_EQ(Await(id).failure, c.failure);
        EXPECT_EQ(ReadFile(path), c.file);
        // The check runs once for a body that arrived, and not at all when the server answers with
        // an error status.
        EXPECT_EQ(checks, c.failure == FetchFailure::HttpStatus ? 0 : 1);
    }
    // One file per case: a temporary file left beside a target, hidden or not, would raise the
    // count.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).size(), std::size(cases))
        << "no temporary file is left behind";
}

// Whatever lies where the file goes (a link to another file, a link to nowhere, a pipe) is
// replaced: nothing is written through a link.
TEST_F(FetchTest, FetchToFileReplacesWhatLiesAtThePathAndFollowsNoLink) {
    QTemporaryDir target;
    const QString victim = WriteFile(target.filePath(QStringLiteral("victim")), "victim");
    const struct {
        const char* name;
        // Puts something at the path before the download and reports whether that worked.
        std::function<bool(const QString& path)> plant;
    } cases[] = {
        {"a link to a file", [&](const QString& path) { return QFile::link(victim, path); }},
        {"a link to nowhere",
         [&](const QString& path) {
             // A dangling link whose target would appear if the download wrote through it; the
             // last check proves it did not.
             return QFile::link(target.filePath(QStringLiteral("nowhere")), path);
         }},
        {"a pipe",
         [](const QString& path) {
             // A named pipe with owner-only access, which has to be replaced rather than written
             // into.
             return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = target.filePath(QString::fromUtf8(c.name) + ".gif");
        ASSERT_TRUE(c.plant(path));
        const quint64 id = service.FetchToFile(Request(site.Url(QStringLiteral("goods/7.gif"))),
                                               path, [](const QByteArray&) { return true; });
        EXPECT_EQ(Await(id).failure, FetchFailure::None);
        // The link is gone: the path now holds the downloaded file itself.
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(ReadFile(path), kPicture);
        // The file that a link pointed to keeps its contents.
        EXPECT_EQ(ReadFile(victim), QByteArray("victim"));
    }
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("nowhere"))));
}

TEST_F(FetchTest, AFaultInTheCheckEndsOnlyThatDownload) {
    QTemporaryDir target;
    const QString path = WriteFile(target.filePath(QStringLiteral("7.gif")), "old");
    bool checked = false;
    service.FetchToFile(Request(site.Url(QStringLiteral("goods/7.gif"))), path,
                        [&](const QByteArray&) -> bool {
                            // The check records that it ran before throwing, since its download
                            // reports no result.
                            checked = true;
                            throw HandlerFault("picture check");
                        });
    ASSERT_TRUE(WaitUntil([&] { return checked; }));
    RunEvents();
    // The faulted download ends with no Finished result, and its file keeps the old contents.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(ReadFile(path), "old");

    // The service still completes a fresh download afterwards.
    const FetchResult& next = Await(service.Fetch(Request(site.Url(QStringLiteral("ad.html")))));
    EXPECT_EQ(next.failure, FetchFailure::None);
    EXPECT_EQ(next.body, kAdvert);
}

} // namespace
} // namespace corvana
