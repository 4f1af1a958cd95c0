#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>

namespace corvana::test {

// The stand-in web site on the loopback interface: serves its own pages behind the client's web
// buttons (web_site_pages.h), the files of one folder and the files tests add while it runs,
// GET only, with a content type by suffix. A missing file is 404; a
// path that could leave the folder is 400 and nothing is read.
class WebSite : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit WebSite(const QString& folder, QObject* parent = nullptr);

    // 0 picks a free port; false when nothing could listen.
    bool Listen(quint16 port = 0);
    quint16 Port() const { return port_; }
    QUrl Url(const QString& relativePath) const;

    // Serves bytes under relativePath ("goods/12.gif") from now on, before any file of the
    // folder with that name.
    void AddFile(const QString& relativePath, const QByteArray& bytes);
    // Answers relativePath from now on with 500 Internal Server Error and these bytes as body.
    void AddFailingFile(const QString& relativePath, const QByteArray& bytes);
    // Answers relativePath from now on with 302 Found and this address as its Location.
    void AddRedirect(const QString& relativePath, const QUrl& to);
    // Answers every GET from now on with these bytes, whatever its path, as a hostile site
    // would: no path is refused or looked up.
    void AnswerEveryPath(const QByteArray& bytes) { everyPath_ = bytes; }
    // The salt the member page checks signatures with (none: every signature is refused).
    void SetMemberSalt(const QByteArray& salt) { memberSalt_ = salt; }
    // Requests answered so far, whatever the answer.
    int Requests() const { return requests_; }

signals:
    // A request arrived for this path (as the client wrote it, before any check) on the
    // connection from this port of the client's.
    void Requested(const QString& path, quint16 clientPort);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    // The file's bytes; false when the folder has no regular file there.
    bool ReadFromFolder(const QString& relativePath, QByteArray* bytes) const;

    QDir folder_;
    QHash<QString, QByteArray> added_;
    QHash<QString, QByteArray> failing_;
    QHash<QString, QUrl> redirects_;
    std::optional<QByteArray> everyPath_;
    QByteArray memberSalt_;
    quint16 port_ = 0;
    int requests_ = 0;
};

} // namespace corvana::test
