/*
 * Derives a configuration's local file name from its address, checks a stored copy's MD5 and runs
 * one download at a time into the configuration folder. Start cancels any running fetch, takes the
 * folder handle and gives FetchService a validator that accepts a body only when its MD5 matches
 * and ReadMatchConfig accepts it. Downloaded then matches the finished id against running_, trims
 * the folder on success and emits Finished.
 */
#include "tournament/match_config_download.h"

#include "net/fetch_service.h"
#include "platform/capped_file.h"
#include "platform/fault_trap.h"
#include "platform/folder_handle.h"
#include "platform/md5.h"
#include "tournament/match_config.h"
#include "tournament/match_config_folder.h"

#include <QRegularExpression>

namespace corvana {
namespace {

bool SameDigest(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> MatchFileName(const QString& url) {
    static const QRegularExpression kSeparator(QStringLiteral(R"([/\\])"));
    static const QRegularExpression kOutsideTheSet(QStringLiteral("[^A-Za-z0-9._-]"));
    QString name = url.section(kSeparator, -1).trimmed();
    name.replace(kOutsideTheSet, QStringLiteral("_"));
    if (!name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        name += QLatin1String(".xml");
    if (!IsConfigurationName(name))
        return std::nullopt;
    return name;
}

bool IsConfigurationName(const QString& name) {
    static const QRegularExpression kName(QRegularExpression::anchoredPattern(
        QStringLiteral(R"([A-Za-z0-9_-][A-Za-z0-9._-]{0,63}\.[Xx][Mm][Ll])")));
    return kName.match(name).hasMatch();
}

bool LocalConfigMatches(const CappedFile& stored, const QString& md5) {
    // An empty md5 never matches, and the digest is computed only when the read succeeded.
    return !md5.isEmpty() && stored.Read() &&
           SameDigest(GetMd5OfBytes(stored.bytes.size(), stored.bytes), md5);
}

MatchConfigDownload::MatchConfigDownload(FetchService& fetch, MatchConfigFolder& folder,
                                         FaultTrap& trap, QObject* parent)
    : QObject(parent), fetch_(fetch), folders_(folder) {
    trap.Connect(
        &fetch_, &FetchService::Finished, this,
        [this](const FetchResult& result) { Downloaded(result); }, "configuration download");
}

MatchConfigDownload::~MatchConfigDownload() {
    Cancel();
}

void MatchConfigDownload::Start(const QUrl& url, const QString& name, const QString& md5) {
    // Cancelling first zeroes running_ and drops the old folder handle, so Downloaded ignores the
    // earlier fetch's result.
    Cancel();
    folder_ = folders_.Handle();
    name_ = name;
    running_ =
        fetch_.FetchToFile({.url = url, .maxBytes = kMaxMatchConfigBytes, .timeoutMs = kTimeoutMs},
                           folder_, name, [md5](const QByteArray& body) {
                               // md5 is captured by value, so the check still holds after Start
                               // returns. The body is parsed here only to decide whether it may
                               // replace the file.
                               return SameDigest(GetMd5OfBytes(body.size(), body), md5) &&
                                      ReadMatchConfig(body).has_value();
                           });
}

void MatchConfigDownload::Cancel() {
    if (running_ != 0)
        fetch_.Cancel(running_);
    running_ = 0;
    folder_.reset();
}

void MatchConfigDownload::Downloaded(const FetchResult& result) {
    // A cancelled or earlier fetch carries another id, and its result is dropped without Finished.
    if (result.id != running_ || running_ == 0)
        return;
    running_ = 0;
    // running_ and folder_ are cleared before the emit, so a receiver of Finished sees Running()
    // false and may call Start again.
    const std::shared_ptr<const FolderHandle> folder = std::exchange(folder_, nullptr);
    if (result.Ok())
        TrimMatchConfigFolder(*folder, name_);
    else
        qInfo("configuration download: %s", qUtf8Printable(result.reason));
    emit Finished(result.Ok());
}

} // namespace corvana
