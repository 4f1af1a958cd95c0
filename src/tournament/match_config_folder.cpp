#include "tournament/match_config_folder.h"

#include "tournament/match_config_download.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace corvana {
namespace {

// Removes the entry itself: a link, never what it names; a folder with what it holds.
void RemoveEntry(const QFileInfo& entry) {
    if (entry.isDir() && !entry.isSymLink())
        QDir(entry.filePath()).removeRecursively();
    else
        QFile::remove(entry.filePath());
}

bool IsStoredConfiguration(const QFileInfo& entry) {
    return entry.isFile() && !entry.isSymLink() &&
           entry.fileName().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

} // namespace

void PrepareMatchConfigFolder(const QString& folder, const QString& name) {
    if (const QFileInfo here(folder); here.isSymLink())
        RemoveEntry(here);
    QDir().mkpath(folder);
    if (const QFileInfo target(QDir(folder).filePath(name)); target.isDir() && !target.isSymLink())
        RemoveEntry(target);
}

void TrimMatchConfigFolder(const QString& folder, const QString& kept) {
    std::vector<QFileInfo> stored;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == kept)
            continue;
        if (IsStoredConfiguration(entry))
            stored.push_back(entry);
        else
            RemoveEntry(entry);
    }
    std::sort(stored.begin(), stored.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    for (auto i = static_cast<size_t>(kMaxStoredMatchConfigs - 1); i < stored.size(); ++i)
        RemoveEntry(stored[i]);
}

} // namespace corvana
