#pragma once

#include <QString>

namespace corvana {

// The configuration folder before a configuration is downloaded into it under name: a link
// where the folder belongs is removed (what it names is left alone) and the folder made when
// missing, and a folder where the file goes is removed with what it holds. What else lies where
// the file goes (a file, a link, a pipe) is left to the write, which replaces it. A folder that
// cannot be made fails the download when its file is written.
void PrepareMatchConfigFolder(const QString& folder, const QString& name);

// The folder after the configuration named kept was written into it: what the client did not
// put there goes (a temporary file a write cut off left behind, a link, a pipe, a folder,
// anything but a regular ".xml" file), and so do the oldest configurations beyond
// kMaxStoredMatchConfigs, never the one just written.
void TrimMatchConfigFolder(const QString& folder, const QString& kept);

} // namespace corvana
