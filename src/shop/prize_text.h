#pragma once

#include <QString>

namespace corvana {

// A prize amount as the bar and the banner write it: the shortest decimal text that reads back
// as the same value, never in exponent form; a whole value has no decimal point (12345, 2.5).
QString PrizeText(double value);

} // namespace corvana
