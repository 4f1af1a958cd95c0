#include "support/table_server/web_site_pages.h"

#include <QCryptographicHash>
#include <QHash>
#include <QStringDecoder>

namespace corvana::test {
namespace {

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
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = pair.left(equals);
        if (!pairs.contains(key))
            pairs.insert(key, QByteArray::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return pairs;
}

QByteArray MemberPage(const QByteArray& encodedQuery, const QByteArray& salt) {
    const QHash<QByteArray, QByteArray> pairs = QueryPairs(encodedQuery);
    const QByteArray name = pairs.value("l");
    const QByteArray expected =
        QCryptographicHash::hash(name + pairs.value("z") + salt, QCryptographicHash::Md5).toHex();
    const bool signedRight =
        !salt.isEmpty() && !name.isEmpty() && pairs.contains("z") && pairs.value("m") == expected;
    if (!signedRight)
        return Page(QStringLiteral("会员中心"), QStringLiteral("<p>bad signature</p>"));
    QStringDecoder gbk("GBK");
    const QString shown = gbk.isValid() ? gbk.decode(name) : QString::fromLatin1(name);
    return Page(QStringLiteral("会员中心"),
                QStringLiteral("<p>signature ok</p><p>%1</p>").arg(shown.toHtmlEscaped()));
}

} // namespace

std::optional<QByteArray> SitePage(const QString& relativePath, const QByteArray& encodedQuery,
                                   const QByteArray& salt) {
    if (relativePath == QLatin1String("chongzhi/member.php"))
        return MemberPage(encodedQuery, salt);
    if (relativePath == QLatin1String("duihuan"))
        return Page(QStringLiteral("翡翠兑换"), QStringLiteral("<p>用翡翠兑换奖品。</p>"));
    if (relativePath == QLatin1String("netpay/netpaylog.php"))
        return Page(QStringLiteral("银行充值"), QStringLiteral("<p>网上银行充值。</p>"));
    if (relativePath == QLatin1String("alipay"))
        return Page(QStringLiteral("点卡充值"), QStringLiteral("<p>点卡充值。</p>"));
    return std::nullopt;
}

} // namespace corvana::test
