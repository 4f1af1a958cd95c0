#include "support/hostile/client_files_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvana::test {
namespace {

// The files the client writes itself: they change, but never into a download. Files that
// appear (those, or a temporary file of a write) are judged by the mark alone.
bool WrittenByTheClient(const QString& name) {
    return name == QLatin1String("info.qx") || name == QLatin1String("userinfo.ini");
}

bool Holds(const QString& path, const QByteArray& mark) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(mark);
}

} // namespace

ClientFilesWatch::ClientFilesWatch(QString programFolder, QByteArray mark)
    : folder_(std::move(programFolder)), mark_(std::move(mark)) {}

QMap<QString, ClientFilesWatch::Seen> ClientFilesWatch::Look() const {
    QMap<QString, Seen> files;
    for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(file.fileName(), {file.size(), file.lastModified()});
    return files;
}

void ClientFilesWatch::Take() {
    taken_ = Look();
}

QStringList ClientFilesWatch::Replaced() const {
    QStringList replaced;
    const QMap<QString, Seen> now = Look();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QString& name = it.key();
        const auto before = taken_.constFind(name);
        const bool kept = before != taken_.cend() && !WrittenByTheClient(name);
        if (kept ? before->size != it->size || before->modified != it->modified
                 : Holds(QDir(folder_).filePath(name), mark_))
            replaced << name;
    }
    return replaced;
}

} // namespace corvana::test
