/*
 * Keeps the configuration folder open for the run and trims it after a download. Handle reuses the
 * held FolderHandle until it reports Removed, and otherwise opens the data folder and its
 * subfolder anew. TrimMatchConfigFolder removes leftover temporary files and the oldest stored
 * configurations.
 */
#include "tournament/match_config_folder.h"

#include "tournament/match_config_download.h"

#include <QDir>
#include <algorithm>
#include <optional>
#include <vector>

namespace corvana {

std::shared_ptr<const FolderHandle> MatchConfigFolder::Handle() {
    if (held_ && !held_->Removed())
        return held_;
    // When the open fails, held_ stays empty, so the next call tries again.
    held_.reset();
    QString error;
    std::optional<FolderHandle> folder;
    if (const std::optional<FolderHandle> data = FolderHandle::Open(dataDir_, &error))
        folder = data->Subfolder(QLatin1String(kMatchConfigFolder), &error);
    if (!folder) {
        qWarning("the tournament configuration's folder %s cannot be used: %s",
                 qUtf8Printable(QDir(dataDir_).filePath(QLatin1String(kMatchConfigFolder))),
                 qUtf8Printable(error));
        return nullptr;
    }
    held_ = std::make_shared<const FolderHandle>(std::move(*folder));
    return held_;
}

void TrimMatchConfigFolder(const FolderHandle& folder, const QString& kept) {
    std::vector<FolderEntry> stored;
    for (FolderEntry& entry : folder.List()) {
        if (entry.kind != EntryKind::File || entry.name == kept)
            continue;
        const std::optional<QString> written = FolderHandle::TemporaryTarget(entry.name);
        if (written && IsConfigurationName(*written))
            folder.RemoveFile(entry.name);
        else if (IsConfigurationName(entry.name))
            stored.push_back(std::move(entry));
    }
    std::sort(stored.begin(), stored.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return a.modifiedNs > b.modifiedNs;
    });
    // Starting at kMaxStoredMatchConfigs - 1 counts kept as one of the eight. With ten other
    // configurations, the three oldest, at indices 7 to 9, go.
    for (auto i = static_cast<size_t>(kMaxStoredMatchConfigs - 1); i < stored.size(); ++i)
        folder.RemoveFile(stored[i].name);
}

} // namespace corvana
