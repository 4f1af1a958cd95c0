#include "shop/web_settings.h"

#include "platform/ini_file.h"
#include "platform/web_url.h"

#include <QUrl>
#include <algorithm>

namespace corvana {
namespace {

constexpr int kSaltLength = 8;

bool IsSalt(const QString& text) {
    return text.size() == kSaltLength && std::ranges::all_of(text, [](QChar c) {
               return c >= QLatin1Char('a') && c <= QLatin1Char('z');
           });
}

// Only the scheme, the host and a port: a path, query or user part would change every page's
// address in ways nobody asked for.
std::optional<QString> SiteAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !IsWebUrl(url) || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !(url.path().isEmpty() || url.path() == QLatin1String("/")))
        return std::nullopt;
    return url.adjusted(QUrl::RemovePath).toString(QUrl::FullyEncoded);
}

} // namespace

std::optional<WebSettings> ReadWebSettings(const QString& iniPath) {
    const IniSnapshot ini = classIniFile(iniPath, kMaxWebSettingsBytes).Read();
    const QString section = QStringLiteral("web");
    const std::optional<QString> site = SiteAddress(ini.GetIniKey(section, QStringLiteral("site")));
    const QString salt = ini.GetIniKey(section, QStringLiteral("salt"));
    if (!site || !IsSalt(salt))
        return std::nullopt;
    return WebSettings{*site, salt};
}

} // namespace corvana
