/*
 * Checks goods picture ids and builds their download addresses.
 */
#include "shop/goods_picture_name.h"

#include <QRegularExpression>
#include <QUrl>

namespace corvana {

bool IsGoodsPictureName(const QString& sid) {
    // \A and \z anchor the whole string, so a trailing newline or any character outside the set
    // fails the match.
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9_.-]+\\z"));
    return sid != QLatin1String(".") && sid != QLatin1String("..") && plain.match(sid).hasMatch();
}

QString GoodsPictureUrl(const QString& resUrl, const QString& sid, const QString& ext) {
    // Percent-encoding leaves letters, digits, '-', '.', '_' and '~' unchanged, so any id that
    // passes IsGoodsPictureName appears in the address as written.
    return resUrl + QString::fromLatin1(QUrl::toPercentEncoding(sid)) + ext;
}

} // namespace corvana
