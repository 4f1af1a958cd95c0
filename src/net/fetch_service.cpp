#include "net/fetch_service.h"

#include "controls/kit/vb_timer.h"
#include "platform/fault_trap.h"
#include "platform/folder_handle.h"
#include "platform/web_url.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace corvana {

struct FetchService::Transfer {
    QNetworkReply* reply = nullptr; // null for a download refused before any request
    VbTimer* timer = nullptr;
    qint64 maxBytes = 0;
    QByteArray body;
    // FetchToFile only: where the body goes once check accepts it.
    bool toFile = false;
    std::shared_ptr<const FolderHandle> folder;
    QString name;
    FetchCheck check;
};

FetchService::FetchService(FaultTrap& trap, TimerDriver* timers, QObject* parent)
    : QObject(parent), trap_(trap), timers_(timers) {}

FetchService::~FetchService() {
    // The replies go with the network manager, which may still report them finished; nothing
    // of them may reach a half-destroyed service.
    while (!transfers_.empty())
        Take(transfers_.begin()->first);
}

quint64 FetchService::Fetch(const FetchRequest& request) {
    return Start(request, std::make_unique<Transfer>());
}

quint64 FetchService::FetchToFile(const FetchRequest& request,
                                  std::shared_ptr<const FolderHandle> folder, const QString& name,
                                  FetchCheck check) {
    auto transfer = std::make_unique<Transfer>();
    transfer->toFile = true;
    transfer->folder = std::move(folder);
    transfer->name = name;
    transfer->check = std::move(check);
    return Start(request, std::move(transfer));
}

quint64 FetchService::FetchToFile(const FetchRequest& request, const QString& path,
                                  FetchCheck check) {
    const QFileInfo file(path);
    QString error;
    std::optional<FolderHandle> folder = FolderHandle::Open(file.path(), &error);
    return FetchToFile(request,
                       folder ? std::make_shared<const FolderHandle>(std::move(*folder)) : nullptr,
                       file.fileName(), std::move(check));
}

void FetchService::Cancel(quint64 id) {
    Take(id);
}

void FetchService::FailSoon(quint64 id, FetchFailure failure, const QString& reason) {
    QMetaObject::invokeMethod(
        this,
        [this, id, failure, reason] {
            trap_.Run("fetch refusal", [&] { Fail(id, failure, reason); });
        },
        Qt::QueuedConnection);
}

quint64 FetchService::Start(const FetchRequest& request, std::unique_ptr<Transfer> transfer) {
    const quint64 id = ++lastId_;
    transfer->maxBytes = request.maxBytes;
    const bool nowhereToWrite = transfer->toFile && !transfer->folder;
    transfers_[id] = std::move(transfer);
    if (!IsWebUrl(request.url)) {
        FailSoon(id, FetchFailure::NotWebUrl, QStringLiteral("not a web address"));
        return id;
    }
    if (nowhereToWrite) {
        FailSoon(id, FetchFailure::FileNotWritten, QStringLiteral("no folder to write in"));
        return id;
    }

    // A redirect is followed only to the same scheme, host and port: whoever answers must not
    // send the download to a place of its choosing. Any other ends as its 3xx status.
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = network_.get(networkRequest);
    // The network stops taking in the body once one byte more than the cap waits unread, so
    // what a peer sends while the window thread is busy cannot grow without bound.
    reply->setReadBufferSize(request.maxBytes + 1);
    transfers_[id]->reply = reply;
    trap_.Connect(
        reply, &QNetworkReply::metaDataChanged, this, [this, id] { OnMetaData(id); },
        "fetch headers");
    trap_.Connect(
        reply, &QNetworkReply::readyRead, this, [this, id] { OnReadyRead(id); }, "fetch data");
    trap_.Connect(
        reply, &QNetworkReply::finished, this, [this, id] { OnFinished(id); }, "fetch end");

    auto* timer = new VbTimer(this, timers_);
    transfers_[id]->timer = timer;
    trap_.Connect(
        timer, &VbTimer::Timer, this,
        [this, id] {
            Fail(id, FetchFailure::Timeout, QStringLiteral("no complete answer in time"));
        },
        "fetch timeout");
    timer->setInterval(std::max(request.timeoutMs, 1));
    timer->setEnabled(true);
    return id;
}

void FetchService::OnMetaData(quint64 id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end())
        return;
    const QVariant length = it->second->reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > it->second->maxBytes)
        Fail(id, FetchFailure::TooLarge, QStringLiteral("declared body above the limit"));
}

void FetchService::OnReadyRead(quint64 id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end())
        return;
    Transfer& transfer = *it->second;
    transfer.body += transfer.reply->read(transfer.maxBytes + 1 - transfer.body.size());
    if (transfer.body.size() > transfer.maxBytes)
        Fail(id, FetchFailure::TooLarge, QStringLiteral("body above the limit"));
}

void FetchService::OnFinished(quint64 id) {
    OnReadyRead(id);
    const auto it = transfers_.find(id);
    if (it == transfers_.end())
        return;
    QNetworkReply& reply = *it->second->reply;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    FetchResult result;
    result.id = id;
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        result.failure = FetchFailure::HttpStatus;
        result.reason = QStringLiteral("HTTP status %1").arg(status.toInt());
    } else if (reply.error() != QNetworkReply::NoError || !status.isValid()) {
        result.failure = FetchFailure::Network;
        result.reason = reply.errorString();
    }
    const std::unique_ptr<Transfer> transfer = Take(id);
    if (result.Ok()) {
        result.body = transfer->body;
        if (transfer->toFile)
            result = StoreChecked(*transfer, std::move(result));
    }
    emit Finished(result);
}

FetchResult FetchService::StoreChecked(const Transfer& transfer, FetchResult result) {
    if (!transfer.check(result.body)) {
        result.failure = FetchFailure::CheckRefused;
        result.reason = QStringLiteral("the body failed its check");
        return result;
    }
    // The old file is replaced by a rename only once the new one is whole, and whatever lies
    // under the name is replaced rather than written through.
    QString error;
    if (!transfer.folder->Replace(transfer.name, result.body, &error)) {
        result.failure = FetchFailure::FileNotWritten;
        result.reason = error;
    }
    return result;
}

void FetchService::Fail(quint64 id, FetchFailure failure, const QString& reason) {
    if (Take(id))
        emit Finished({.id = id, .failure = failure, .reason = reason, .body = {}});
}

std::unique_ptr<FetchService::Transfer> FetchService::Take(quint64 id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end())
        return nullptr;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    if (transfer->reply) {
        transfer->reply->disconnect(this);
        transfer->reply->abort();
        // The reply may be the one whose signal is being handled.
        trap_.DestroyAfterEntries(transfer->reply);
    }
    if (transfer->timer) {
        transfer->timer->setEnabled(false);
        trap_.DestroyAfterEntries(transfer->timer);
    }
    return transfer;
}

} // namespace corvana
