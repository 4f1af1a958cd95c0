/*
 * Reads the number at the start of a text with an anchored regular expression.
 */
#include "tournament/leading_number.h"

#include <QRegularExpression>

namespace corvana {

double LeadingNumber(const QString& text) {
    // Examples: " -3.5x" gives -3.5, ".5" gives 0.5, "x7" gives 0.
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

} // namespace corvana
