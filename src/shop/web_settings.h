#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace corvana {

// The maker's web site as the settings file beside the program names it: the site's address
// (scheme and host, an optional port, nothing else) and the salt its member page checks
// signatures with. Neither is written into the program, and neither is ever logged.
struct WebSettings {
    QString site; // "http://host[:port]", no trailing slash
    QString salt; // 8 lowercase Latin letters
};

inline constexpr char kWebSettingsFileName[] = "web.ini";
// The settings file is read whole up to this size (its two keys take well under 1 KiB); a
// larger one reads as missing.
inline constexpr qint64 kMaxWebSettingsBytes = 64 * 1024;

// Reads section [web], keys "site" and "salt". A missing file, a site that is not http or https
// with a host alone, or a salt that is not 8 lowercase letters means no web pages at all.
std::optional<WebSettings> ReadWebSettings(const QString& iniPath);

} // namespace corvana
