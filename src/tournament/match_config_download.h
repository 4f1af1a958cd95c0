#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace corvana {

class FaultTrap;
class FetchService;
class FolderHandle;
class MatchConfigFolder;
struct CappedFile;
struct FetchResult;

// The folder under the data folder that holds the downloaded configuration and nothing else.
inline constexpr char kMatchConfigFolder[] = "match-config";
// The configurations the folder keeps at most, the newest: a server may name a new address in
// every message, and real ones name one or two.
inline constexpr int kMaxStoredMatchConfigs = 8;

// The local name of the configuration, derived from its address so that the server never picks
// which file is written: the last segment, split at "/" and at "\" and trimmed of spaces, with
// every character but letters, digits, ".", "_" and "-" made "_" and ".xml" added unless it
// ends so. None when what that gives is no configuration name (IsConfigurationName): the
// segment is empty, starts with "." or holds more than 64 characters before its ".xml".
std::optional<QString> MatchFileName(const QString& url);

// Whether name is one that MatchFileName gives, so a configuration the client stored: 1 to 64
// letters, digits, ".", "_" and "-", the first no ".", then ".xml" in any case. The one rule
// that both the name a download is stored under and the folder's bound go by, so that no
// configuration a server can have stored escapes the bound.
bool IsConfigurationName(const QString& name);

// Whether the stored copy was read whole (a regular file, no link, of at most
// kMaxMatchConfigBytes: FolderHandle::Read) and its MD5 is md5, letters compared without case.
bool LocalConfigMatches(const CappedFile& stored, const QString& md5);

// Downloads the configuration file over http or https into the configuration folder, under a
// name MatchFileName gave. The file is replaced, through a temporary file and a rename, only by
// a body whose MD5 is the expected one and that reads as a configuration; any other status than
// 2xx, a timeout, a body that is too large, has another MD5 or is no configuration, a folder
// that cannot be used and a file that cannot be written leave the old file as it was. The body
// goes into the folder held when the download started, wherever that folder is by then, and
// nothing is written through a link; a stored download trims the folder to the newest
// configurations (TrimMatchConfigFolder). One download at a time: a new start drops the running
// one without its Finished.
class MatchConfigDownload : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 30000;

    MatchConfigDownload(FetchService& fetch, MatchConfigFolder& folder, FaultTrap& trap,
                        QObject* parent = nullptr);
    ~MatchConfigDownload() override;

    void Start(const QUrl& url, const QString& name, const QString& md5);
    // Drops the running download: no Finished follows.
    void Cancel();
    bool Running() const { return running_ != 0; }

signals:
    // stored: the file under the name now holds the expected bytes.
    void Finished(bool stored);

private:
    void Downloaded(const FetchResult& result);

    FetchService& fetch_;
    MatchConfigFolder& folders_;
    quint64 running_ = 0; // the download's id; 0 when none runs
    // Where the running download goes: the folder as held at its start, and the name.
    std::shared_ptr<const FolderHandle> folder_;
    QString name_;
};

} // namespace corvana
