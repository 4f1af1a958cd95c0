/*
 * Converts catalogue attribute texts to fixed-width integers, either by rounding a leniently read
 * number or by strictly parsing the quality. Throws HandlerFault when the value does not fit.
 */
#include "shop/catalogue_numbers.h"

#include "platform/handler_fault.h"
#include "platform/leading_number.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <string>

namespace corvana {
namespace {

template <typename Int> Int Rounded(const QString& text, const char* attribute, double least) {
    // The default rounding mode sends halves to the even neighbour.
    const double value = std::nearbyint(LeadingNumber(text));
    // Written as a negated range test so that a NaN also fails; 2.5 rounds to 2, 3.5 to 4, and
    // 70000 fails for 16 bits.
    if (!(value >= least && value <= std::numeric_limits<Int>::max()))
        throw HandlerFault(std::string("goods catalogue: ") + attribute + " does not fit");
    return static_cast<Int>(value);
}

} // namespace

qint16 CatalogueNumber16(const QString& text, const char* attribute) {
    return Rounded<qint16>(text, attribute, std::numeric_limits<qint16>::min());
}

qint32 CatalogueNumber32(const QString& text, const char* attribute) {
    return Rounded<qint32>(text, attribute, std::numeric_limits<qint32>::min());
}

qint16 CatalogueCount(const QString& text, const char* attribute) {
    // A text such as "-0.4" rounds to negative zero, which passes the lower bound of 0 and reads
    // as 0.
    return Rounded<qint16>(text, attribute, 0);
}

qint16 CatalogueQuality(const QString& text) {
    static const QRegularExpression integer(QStringLiteral("\\A\\s*[+-]?\\d+\\s*\\z"));
    bool fits = false;
    // A text that does not match the pattern leaves fits false, as does toInt overflow, so both
    // throw.
    const int value = integer.match(text).hasMatch() ? text.trimmed().toInt(&fits) : 0;
    if (!fits || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max())
        throw HandlerFault("goods catalogue: qlt is not a 16-bit integer");
    return static_cast<qint16>(value);
}

} // namespace corvana
