/*
 * Removes every whitespace character, then matches an optional sign and decimal digits at the
 * start: " -3.2x" becomes "-3.2x" and yields -3.2.
 */
#include "platform/leading_number.h"

#include <QRegularExpression>

namespace corvana {

double LeadingNumber(const QString& text) {
    QString digits = text;
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    digits.remove(blanks);
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(digits);
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

} // namespace corvana
