#pragma once

#include "platform/folder_handle.h"

#include <QString>
#include <memory>

namespace corvana {

// The configuration folder, kMatchConfigFolder under the data folder. It is opened (made when
// missing) at its first use in the run and from then on used only through that opening, so
// renaming it or putting a link in its place cannot send the client's writes, reads or
// removals elsewhere; it is opened again only once the folder held was removed. A link or
// anything but a folder where it belongs is refused, neither followed nor removed: nothing is
// read or written there, and standard error says why.
class MatchConfigFolder {
public:
    explicit MatchConfigFolder(QString dataDir) : dataDir_(std::move(dataDir)) {}

    // The folder held; null when it cannot be opened.
    std::shared_ptr<const FolderHandle> Handle();

private:
    QString dataDir_;
    std::shared_ptr<const FolderHandle> held_;
};

// The folder after the configuration named kept was written into it: the oldest configurations
// beyond kMaxStoredMatchConfigs go, never the one just written, and so do the temporary files
// that writes of configurations left behind when they were cut off. Only regular files under the
// names the client gives them are counted or removed (the names IsConfigurationName takes, the
// ones MatchFileName derives, and their temporary names): whatever else lies there (a link, a
// folder, a pipe, a file of another name) was not made by the client, is never read by it, and is
// left alone, not followed.
void TrimMatchConfigFolder(const FolderHandle& folder, const QString& kept);

} // namespace corvana
