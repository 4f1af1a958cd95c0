/*
 * Builds the test site's pages as UTF-8 HTML byte arrays, chosen by relative path. SitePage
 * matches the path exactly against a fixed set and hands off to Page for plain titled pages, to
 * MemberPage for the signed member page, or to AdvertPage for the two full-pane adverts.
 * MemberPage parses the query with QueryPairs, recomputes the MD5 hex of the l and z bytes
 * followed by the salt, and shows l decoded from GBK only when the query's m matches. Nothing is
 * kept between calls.
 */
#include "support/table_server/web_site_pages.h"

#include <QCryptographicHash>
#include <QHash>
#include <QStringDecoder>

namespace corvana::test {
namespace {

// The title is HTML-escaped and fills both the title element and the heading through the repeated
// %1. The body goes in unescaped, so callers pass finished markup.
QByteArray Page(const QString& title, const QString& body) {
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "</head><body><h1>%1</h1>%2</body></html>")
        .arg(title.toHtmlEscaped(), body)
        .toUtf8();
}

// Each pair's value percent-decoded; a key given twice keeps its first value.
QHash<QByteArray, QByteArray> QueryPairs(const QByteArray& encodedQuery) {
    QHash<QByteArray, QByteArray> pairs;
    for (const QByteArray& pair : encodedQuery.split('&')) {
        // A piece with no '=' is dropped. "=x" still counts, under an empty key.
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = pair.left(equals);
        // Only the value is percent-decoded; the key is compared in its raw, still-encoded form.
        if (!pairs.contains(key))
            pairs.insert(key, QByteArray::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return pairs;
}

QByteArray MemberPage(const QByteArray& encodedQuery, const QByteArray& salt) {
    const QHash<QByteArray, QByteArray> pairs = QueryPairs(encodedQuery);
    const QByteArray name = pairs.value("l");
    // toHex gives lowercase hex, so m must be lowercase to match. For example, l=ab and z=7 hash
    // the bytes "ab7" followed by the salt.
    const QByteArray expected =
        QCryptographicHash::hash(name + pairs.value("z") + salt, QCryptographicHash::Md5).toHex();
    const bool signedRight =
        !salt.isEmpty() && !name.isEmpty() && pairs.contains("z") && pairs.value("m") == expected;
    if (!signedRight)
        return Page(QStringLiteral("会员中心"), QStringLiteral("<p>bad signature</p>"));
    // If the build has no GBK codec, the decoder is invalid and the bytes are shown as Latin-1 so
    // the page still renders.
    QStringDecoder gbk("GBK");
    const QString shown = gbk.isValid() ? gbk.decode(name) : QString::fromLatin1(name);
    return Page(QStringLiteral("会员中心"),
                QStringLiteral("<p>signature ok</p><p>%1</p>").arg(shown.toHtmlEscaped()));
}

// The advert pages fill their small panes: no margins or scroll bars, text sized by the pane.
QByteArray AdvertPage(const QString& background, const QString& body) {
    // %1 is placed straight into the CSS background property and %2 into the body, neither
    // escaped.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
               "html,body{margin:0;height:100%;overflow:hidden}"
               "body{display:flex;flex-direction:column;justify-content:center;align-items:center;"
               "background:%1;color:#ffe9a8;font-family:sans-serif;text-align:center;"
               "border:1px solid #c9a34a;box-sizing:border-box}"
               "b{font-size:21vh;color:#fff4c8}span{font-size:15vh}"
               "</style></head><body>%2</body></html>")
        .arg(background, body)
        .toUtf8();
}

} // namespace

std::optional<QByteArray> SitePage(const QString& relativePath, const QByteArray& encodedQuery,
                                   const QByteArray& salt) {
    // Paths are compared exactly, with no slash or case normalisation.
    if (relativePath == QLatin1String("chongzhi/member.php"))
        return MemberPage(encodedQuery, salt);
    if (relativePath == QLatin1String("duihuan"))
        return Page(QStringLiteral("翡翠兑换"), QStringLiteral("<p>用翡翠兑换奖品。</p>"));
    if (relativePath == QLatin1String("netpay/netpaylog.php"))
        return Page(QStringLiteral("银行充值"), QStringLiteral("<p>网上银行充值。</p>"));
    if (relativePath == QLatin1String(kAdvertPath))
        return AdvertPage(QStringLiteral("linear-gradient(#7a1f14,#3d0c07)"),
                          QStringLiteral("<b>玉佩</b><b>争霸赛</b><span>每晚开赛</span>"));
    // The second advert lives at the first advert's path with ".gamead" appended.
    if (relativePath == QLatin1String(kAdvertPath) + QLatin1String(".gamead"))
        return AdvertPage(QStringLiteral("linear-gradient(#1d5a34,#0b2a17)"),
                          QStringLiteral("<b>新手积分赛</b><span>报名即送香烟十根</span>"));
    if (relativePath == QLatin1String("alipay"))
        return Page(QStringLiteral("点卡充值"), QStringLiteral("<p>点卡充值。</p>"));
    // Any other path, including an empty one, yields no page.
    return std::nullopt;
}

} // namespace corvana::test
