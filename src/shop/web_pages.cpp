/*
 * Builds the addresses of the web site's pages from the optional web settings and hands them to
 * the URL opener. Every address is the settings' site followed by a fixed path. Without settings,
 * every address is empty and OpenWebPage ignores it.
 */
#include "shop/web_pages.h"

#include "platform/md5.h"
#include "platform/text_codec.h"
#include "platform/url_opener.h"

#include <QUrl>

namespace corvana {

WebPages::WebPages(std::optional<WebSettings> settings, UrlOpener& opener)
    : settings_(std::move(settings)), opener_(opener) {}

QString WebPages::Page(const char* path) const {
    // The stored site has no trailing slash, so every path begins with one.
    return settings_ ? settings_->site + QLatin1String(path) : QString();
}

QString WebPages::MemberPageAddress(const QString& userName) const {
    if (!settings_ || userName.trimmed().isEmpty())
        return {};
    const QString z;
    // The signature is an MD5 over the user name as given, joined with the salt.
    const QString m = GetMd5OfString(userName + z + settings_->salt);
    // Percent-encoding the GBK bytes leaves only ASCII in the query, so the toLatin1 in
    // OpenWebPage loses nothing.
    const QString l = QString::fromLatin1(ToGbk(userName).toPercentEncoding());
    return Page("/chongzhi/member.php?") + QStringLiteral("l=") + l + QStringLiteral("&z=") + z +
           QStringLiteral("&m=") + m;
}

QString WebPages::ExchangePageAddress() const {
    return Page("/duihuan");
}

QString WebPages::PaymentPageAddress(int index) const {
    // Any index other than 1 or 2 gives an empty address, which OpenWebPage ignores.
    switch (index) {
    case 1:
        return Page("/netpay/netpaylog.php");
    case 2:
        return Page("/alipay");
    default:
        return {};
    }
}

void WebPages::OpenWebPage(const QString& address) const {
    if (address.isEmpty())
        return;
    // Strict: the encoded address goes to the browser exactly as built.
    opener_.Open(QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode));
}

} // namespace corvana
