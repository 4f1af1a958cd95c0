#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace corvana::test {

// Copies the folder from, with everything in it, to the folder to; false at the first failure.
inline bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace corvana::test
