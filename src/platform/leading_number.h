#pragma once

#include <QString>

namespace corvana {

// The value of a text read as a number, as the stored files and text boxes are read: the longest
// leading part that reads as a decimal number, blanks anywhere in the text ignored, and 0 when
// there is none ("12abc" is 12, "1 5" is 15, "abc" is 0).
double LeadingNumber(const QString& text);

} // namespace corvana
