#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace corvana::test {

// The file a request path names inside the stand-in site's folder, as a relative path with
// '/' between its parts; nothing when the path could reach outside the folder: parent or
// current-folder parts, empty parts (so no absolute path), backslashes, colons, NUL, slashes
// hidden by percent-encoding and text that is not UTF-8.
std::optional<QString> SiteRelativePath(const QByteArray& encodedPath);

} // namespace corvana::test
