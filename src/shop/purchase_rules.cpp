/*
 * Holds the purchase panel's pure count rules: what the player may spend, how high one purchase's
 * count may go, how far the plus button may raise it, and how text in the count box is clamped.
 * None of these functions keeps state, and each depends only on its arguments.
 */
#include "shop/purchase_rules.h"

#include "platform/leading_number.h"

#include <cmath>

namespace corvana {
double AvailableAmount(quint64 coins, double roombase) {
    return static_cast<double>(coins) - roombase;
}

qint32 max_buy_num(double available, double price) {
    // The tests are written as negated comparisons so that a NaN price or amount also falls to 1.
    if (!(price > 0) || !(available > price))
        return 1;
    // nearbyint uses the current rounding mode, which by default rounds half to even: 2500 / 1000
    // = 2.5 gives 2.
    const double rounded = std::nearbyint(available / price);
    // The negated test also caps an infinite quotient at kMaxPurchase.
    if (!(rounded < kMaxPurchase))
        return kMaxPurchase;
    return rounded < 1 ? 1 : static_cast<qint32>(rounded);
}

double PlusButtonCap(double available, double price) {
    if (!(price > 0))
        return 1;
    const double cap = available / price;
    if (cap > kMaxPurchase)
        return kMaxPurchase;
    return cap > 0 ? cap : 1;
}

double WholeCount(const QString& text) {
    const double whole = std::trunc(LeadingNumber(text));
    return std::isnan(whole) ? 0 : whole;
}

QString CountRuleText(const QString& text, bool inHand, qint32 pending, qint32 maxCount) {
    double count = WholeCount(text);
    const double ordered = inHand ? pending : 0;
    // Example: during a hand with 3 pending and a maxCount of 5, the text "7" gives 7 + 3 > 5, so
    // the count becomes 2.
    if (count + ordered <= 0)
        count = 1;
    if (count + ordered > maxCount)
        count = static_cast<double>(maxCount) - ordered;
    return QString::number(static_cast<qint64>(count));
}

} // namespace corvana
