#include "controls/remote_read.h"

#include "controls/kit/vb_timer.h"
#include "platform/web_url.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <utility>

namespace corvana {

namespace {

// The address to read, or an invalid one for what may not be read: other schemes could start
// something on this machine or reach what the client never talks to.
QUrl ReadableUrl(const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    if (IsWebUrl(url))
        return url;
    if (url.scheme() == QLatin1String("file") && url.isLocalFile())
        return url;
    if (url.scheme().isEmpty())
        return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
    return {};
}

// File reads carry no status.
bool IsSuccessStatus(const QVariant& status) {
    return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
}

// An error status ends the read as soon as it arrives; a redirect may still be followed.
bool IsErrorStatus(const QVariant& status) {
    return status.isValid() && status.toInt() >= 400;
}

} // namespace

RemoteRead::RemoteRead(TimerDriver* timers, QObject* parent) : QObject(parent), timers_(timers) {}

RemoteRead::~RemoteRead() {
    Cancel();
}

bool RemoteRead::Start(const QString& pathOrUrl) {
    Cancel();
    const QUrl url = ReadableUrl(pathOrUrl);
    if (!url.isValid())
        return false;
    QNetworkRequest request(url);
    // Redirects only where they are no less safe: http to http or https, https to https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &RemoteRead::OnMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &RemoteRead::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &RemoteRead::OnFinished);
    timer_ = new VbTimer(this, timers_);
    connect(timer_, &VbTimer::Timer, this, &RemoteRead::Fail);
    timer_->setInterval(kTimeoutMs);
    timer_->setEnabled(true);
    return true;
}

void RemoteRead::Cancel() {
    body_.clear();
    if (timer_ != nullptr) {
        timer_->setEnabled(false);
        timer_->deleteLater();
        timer_ = nullptr;
    }
    if (reply_ == nullptr)
        return;
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    // Aborting reports the reply finished at once; that must not reach this read any more.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void RemoteRead::Fail() {
    Cancel();
    emit Failed();
}

void RemoteRead::OnMetaData() {
    if (IsErrorStatus(reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute)) ||
        reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBytes)
        Fail();
}

void RemoteRead::OnReadyRead() {
    body_ += reply_->read(kMaxBytes + 1 - body_.size());
    if (body_.size() > kMaxBytes)
        Fail();
}

void RemoteRead::OnFinished() {
    if (reply_->error() != QNetworkReply::NoError ||
        !IsSuccessStatus(reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        Fail();
        return;
    }
    const QNetworkReply* reply = reply_;
    OnReadyRead();
    if (reply_ != reply) // over the cap, and whoever heard of it may have started another read
        return;
    QByteArray body = std::move(body_);
    Cancel();
    emit Complete(body);
}

} // namespace corvana
