#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;

namespace corvana {

class TimerDriver;
class VbTimer;

// Reads one web address (http, https) or local file into memory in the background, bounded as
// the program's downloads are. One read at a time: starting another drops the one running.
// Every started read ends in exactly one Complete or Failed, never inside Start, unless it is
// dropped first.
class RemoteRead : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 1 << 20;
    static constexpr int kTimeoutMs = 30000;

    // The time limit ticks on `timers` (Qt's event loop when null).
    explicit RemoteRead(TimerDriver* timers, QObject* parent = nullptr);
    ~RemoteRead() override;

    // `pathOrUrl` is an http or https address with a host, a file: address or a path with no
    // scheme. False, with nothing started, for anything else.
    bool Start(const QString& pathOrUrl);
    // Drops the running read: no Complete or Failed follows.
    void Cancel();

signals:
    void Complete(const QByteArray& bytes);
    // An error status, a network or file error, a body above kMaxBytes or the time limit.
    void Failed();

private:
    void OnMetaData();
    void OnReadyRead();
    void OnFinished();
    void Fail();

    TimerDriver* timers_;
    QNetworkAccessManager network_;
    QNetworkReply* reply_ = nullptr;
    VbTimer* timer_ = nullptr;
    QByteArray body_;
};

} // namespace corvana
