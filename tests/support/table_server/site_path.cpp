/*
 * Turns a percent-encoded request path into a relative path inside the site folder. It checks the
 * raw bytes before decoding and every decoded part afterwards, and returns nothing at the first
 * doubt.
 */
#include "support/table_server/site_path.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

namespace corvana::test {

std::optional<QString> SiteRelativePath(const QByteArray& encodedPath) {
    if (!encodedPath.startsWith('/'))
        return std::nullopt;
    const QByteArray lower = encodedPath.toLower();
    // Encoded slashes, backslashes and NUL are refused before decoding, because once decoded they
    // could not be told from real separators; lowering the case covers "%2F" and "%2f" alike.
    if (lower.contains("%2f") || lower.contains("%5c") || lower.contains("%00"))
        return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8);
    // The leading '/' is dropped before decoding, so a bare "/" leaves an empty path, which is
    // refused.
    const QString path = utf8(QByteArray::fromPercentEncoding(encodedPath.mid(1)));
    if (utf8.hasError() || path.isEmpty())
        return std::nullopt;
    // Splitting on '/' gives an empty part for "//" or a trailing slash, and such paths are
    // refused.
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
            part.contains(QLatin1Char('\\')) || part.contains(QLatin1Char(':')) ||
            part.contains(QChar(0)))
            return std::nullopt;
    }
    return path;
}

} // namespace corvana::test
