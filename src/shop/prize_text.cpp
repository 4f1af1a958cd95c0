/*
 * Turns prize amounts into fixed-point text at Qt's shortest round-trip precision.
 */
#include "shop/prize_text.h"

#include <QLocale>

namespace corvana {

QString PrizeText(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace corvana
