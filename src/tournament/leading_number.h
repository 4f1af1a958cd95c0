#pragma once

#include <QString>

namespace corvana {

// The decimal number ("." as the point) a text from the configuration begins with, after any
// blanks; 0 when it begins with none.
double LeadingNumber(const QString& text);

} // namespace corvana
