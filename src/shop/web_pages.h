#pragma once

#include "shop/web_settings.h"

#include <QString>
#include <optional>

namespace corvana {

class UrlOpener;

// Every page of the maker's site the client opens in the browser, and their addresses. Without
// valid web settings every address is "" and nothing opens. An address is handed to the
// browser and forgotten: nothing waits for the page or learns whether it opened.
class WebPages {
public:
    WebPages(std::optional<WebSettings> settings, UrlOpener& opener);

    // The player's own signed member page, "" for a blank user name. The signature covers the
    // user name as it is, but "l" carries it percent-encoded over its GBK bytes, so no
    // character of the name can change the query.
    QString MemberPageAddress(const QString& userName) const;
    QString ExchangePageAddress() const;
    // The recharge pages: 1 the online payment page, 2 the second payment page; "" otherwise.
    QString PaymentPageAddress(int index) const;

    // Nothing for "".
    void OpenWebPage(const QString& address) const;

private:
    QString Page(const char* path) const;

    std::optional<WebSettings> settings_;
    UrlOpener& opener_;
};

} // namespace corvana
