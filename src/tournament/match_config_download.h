#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

namespace corvana {

class FaultTrap;
class FetchService;
struct FetchResult;

// The local name of the configuration file: the last segment of its address, split at "/" and
// at "\", trimmed of spaces. None when that is empty, "." or "..", or names a drive, so the
// file always lies directly in the data folder.
std::optional<QString> MatchFileName(const QString& url);

// Whether the file at path exists and its MD5 is md5, letters compared without case.
bool LocalConfigMatches(const QString& path, const QString& md5);

// Downloads the configuration file over http or https. The file at path is replaced only by a
// body whose MD5 is the expected one; any other status than 2xx, a timeout, a body that is too
// large or has another MD5 leaves the old file as it was. One download at a time: a new start
// drops the running one without its Finished.
class MatchConfigDownload : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 30000;

    MatchConfigDownload(FetchService& fetch, FaultTrap& trap, QObject* parent = nullptr);
    ~MatchConfigDownload() override;

    void Start(const QUrl& url, const QString& path, const QString& md5);
    // Drops the running download: no Finished follows.
    void Cancel();
    bool Running() const { return running_ != 0; }

signals:
    // stored: the file at path now holds the expected bytes.
    void Finished(bool stored);

private:
    void Downloaded(const FetchResult& result);

    FetchService& fetch_;
    quint64 running_ = 0; // the download's id; 0 when none runs
};

} // namespace corvana
