#include "support/table_server/web_site.h"

#include "support/table_server/site_path.h"
#include "support/table_server/web_site_pages.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrl>

namespace corvana::test {
namespace {

using Status = QHttpServerResponder::StatusCode;

// With a page, as web servers answer: a browser takes a bare 404 status line for a broken
// response rather than a missing page.
void WriteNotFound(QHttpServerResponder& responder) {
    responder.write(QByteArrayLiteral("<html><body>not found</body></html>"),
                    "text/html; charset=utf-8", Status::NotFound);
}

QByteArray ContentType(const QString& path) {
    // The suffix is lowercased, so logo.PNG is image/png. Only the text after the last dot counts,
    // so data.tar.gz falls back to application/octet-stream.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html; charset=utf-8";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("xml"))
        return "application/xml";
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("ini"))
        return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

} // namespace

WebSite::WebSite(const QString& folder, QObject* parent)
    : QAbstractHttpServer(parent), folder_(folder) {}

bool WebSite::Listen(quint16 port) {
    // listen returns the bound port, or 0 on failure, so passing 0 stores the port actually
    // picked.
    port_ = listen(QHostAddress::LocalHost, port);
    return port_ != 0;
}

QUrl WebSite::Url(const QString& relativePath) const {
    // The port is 0 until Listen succeeds, and relativePath is inserted as given, without
    // encoding.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(relativePath));
}

void WebSite::AddFile(const QString& relativePath, const QByteArray& bytes) {
    added_.insert(relativePath, bytes);
}

void WebSite::AddFailingFile(const QString& relativePath, const QByteArray& bytes) {
    failing_.insert(relativePath, bytes);
}

void WebSite::AddRedirect(const QString& relativePath, const QUrl& to) {
    redirects_.insert(relativePath, to);
}

bool WebSite::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Counting and signalling happen before every check, so refused and non-GET requests are
    // included.
    ++requests_;
    emit Requested(request.url().path(QUrl::FullyEncoded), socket->peerPort());
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write(Status::MethodNotAllowed);
        return true;
    }
    if (everyPath_) {
        responder.write(*everyPath_, "application/octet-stream");
        return true;
    }
    const std::optional<QString> path =
        SiteRelativePath(request.url().path(QUrl::FullyEncoded).toUtf8());
    if (!path) {
        responder.write(Status::BadRequest);
        return true;
    }
    // Built-in pages are looked up before redirects, failing files and added files, so none of
    // those can replace a built-in page on the same path.
    if (const std::optional<QByteArray> page =
            SitePage(*path, request.url().query(QUrl::FullyEncoded).toLatin1(), memberSalt_)) {
        responder.write(*page, "text/html; charset=utf-8");
        return true;
    }
    if (const auto redirect = redirects_.constFind(*path); redirect != redirects_.cend()) {
        responder.write(QByteArray(), {{"Location", redirect->toEncoded()}}, Status::Found);
        return true;
    }
    if (const auto failing = failing_.constFind(*path); failing != failing_.cend()) {
        responder.write(*failing, ContentType(*path), Status::InternalServerError);
        return true;
    }
    QByteArray bytes;
    if (const auto added = added_.constFind(*path); added != added_.cend())
        bytes = *added;
    else if (!ReadFromFolder(*path, &bytes)) {
        WriteNotFound(responder);
        return true;
    }
    responder.write(bytes, ContentType(*path));
    return true;
}

void WebSite::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    // Gets the same 404 page that a missing file gets.
    WriteNotFound(responder);
}

bool WebSite::ReadFromFolder(const QString& relativePath, QByteArray* bytes) const {
    // A link inside the folder must not lead out of it either.
    const QString root = folder_.canonicalPath();
    const QFileInfo file(folder_.filePath(relativePath));
    const QString target = file.canonicalFilePath();
    // Canonical paths resolve links and "..", and a file that does not exist gives an empty target
    // that fails the prefix test. The added '/' stops a sibling folder such as /srv/site2 from
    // passing as inside /srv/site, and isFile turns away directories.
    if (root.isEmpty() || !target.startsWith(root + QLatin1Char('/')) || !file.isFile())
        return false;
    QFile reader(target);
    if (!reader.open(QIODevice::ReadOnly))
        return false;
    *bytes = reader.readAll();
    return true;
}

} // namespace corvana::test
