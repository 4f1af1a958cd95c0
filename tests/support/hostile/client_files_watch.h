#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvana::test {

// The files beside the client's program, watched for a replacement by a download the server
// named: the program and its settings must not change at all, and the files the client writes
// itself (the hand history, the saved stakes) or that appear must never carry a downloaded
// body's mark. The configuration's own folder is the one place a download may land.
class ClientFilesWatch {
public:
    ClientFilesWatch(QString programFolder, QByteArray mark);

    // Notes the files as they are now.
    void Take();
    // The names of the files replaced since Take, or carrying the mark.
    QStringList Replaced() const;

private:
    struct Seen {
        qint64 size = 0;
        QDateTime modified;
    };
    QMap<QString, Seen> Look() const;

    QString folder_;
    QByteArray mark_;
    QMap<QString, Seen> taken_;
};

} // namespace corvana::test
