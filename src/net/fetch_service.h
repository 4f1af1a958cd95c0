#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

class QNetworkReply;

namespace corvana {

class FaultTrap;
class FolderHandle;
class TimerDriver;
class VbTimer;

// One download: where from, how many body bytes at most and how long at most in all.
struct FetchRequest {
    QUrl url;
    qint64 maxBytes = 0;
    int timeoutMs = 0;
};

enum class FetchFailure {
    None,
    NotWebUrl,      // not http or https: no request was made
    Network,        // refused connection, unknown host, broken transfer, TLS failure
    HttpStatus,     // an answer outside 2xx, a redirect to another origin included
    TooLarge,       // declared or delivered body above the request's cap
    Timeout,        // not complete within the request's time
    CheckRefused,   // FetchToFile: the caller's check refused the body
    FileNotWritten, // FetchToFile: the file could not be replaced
};

struct FetchResult {
    quint64 id = 0;
    FetchFailure failure = FetchFailure::None;
    QString reason; // for the log; empty on success
    QByteArray body;

    bool Ok() const { return failure == FetchFailure::None; }
};

// Accepts or refuses downloaded bytes before they replace a file ("is a GIF", "is XML").
using FetchCheck = std::function<bool(const QByteArray& body)>;

// The client's HTTP downloads. Every request ends in exactly one Finished with its id, never
// inside the call that made it, unless it is cancelled first. The network's signals and the
// timeouts run through the fault trap, and so does a check of FetchToFile: a check that faults
// ends its download with no Finished and the file untouched.
class FetchService : public QObject {
    Q_OBJECT

public:
    // Timeouts tick on timers (Qt's event loop when null).
    FetchService(FaultTrap& trap, TimerDriver* timers, QObject* parent = nullptr);
    ~FetchService() override;

    quint64 Fetch(const FetchRequest& request);
    // Writes the body under name in folder (FolderHandle::Replace) only when check accepts it;
    // otherwise, and on any failure, an existing file there stays as it was. What lies under the
    // name (a file, a link, a pipe) is replaced, never written through; a folder there fails
    // the download. No folder (null) fails it without a request.
    quint64 FetchToFile(const FetchRequest& request, std::shared_ptr<const FolderHandle> folder,
                        const QString& name, FetchCheck check);
    // The same into the folder that holds path, opened now, under its last part.
    quint64 FetchToFile(const FetchRequest& request, const QString& path, FetchCheck check);
    // Drops the request: no Finished follows.
    void Cancel(quint64 id);

signals:
    void Finished(const FetchResult& result);

private:
    struct Transfer;

    quint64 Start(const FetchRequest& request, std::unique_ptr<Transfer> transfer);
    // Reports the failure from the event loop, so the caller holds the id first.
    void FailSoon(quint64 id, FetchFailure failure, const QString& reason);
    void OnMetaData(quint64 id);
    void OnReadyRead(quint64 id);
    void OnFinished(quint64 id);
    // Ends the transfer with this failure, before the network does.
    void Fail(quint64 id, FetchFailure failure, const QString& reason);
    // Removes the transfer and stops its reply and timer.
    std::unique_ptr<Transfer> Take(quint64 id);
    FetchResult StoreChecked(const Transfer& transfer, FetchResult result);

    FaultTrap& trap_;
    TimerDriver* timers_;
    QNetworkAccessManager network_;
    std::map<quint64, std::unique_ptr<Transfer>> transfers_;
    quint64 lastId_ = 0;
};

} // namespace corvana
