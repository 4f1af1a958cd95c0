#pragma once

#include <vector>

namespace corvana::bench {

// The least, the middle and the greatest of a measure's runs (the middle of an even count is
// the mean of the two middle values); all 0 without runs.
struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread SpreadOf(std::vector<double> values);

// Prints the head of the table PrintRow writes under.
void PrintHeading();
// Prints a measure of the yardstick and of the client side by side with the ratio of their
// medians; returns false when that ratio is over bound (bound 0: information only, never over).
bool PrintRow(const char* what, const char* yardstick, const Spread& bare, const Spread& client,
              double bound);

} // namespace corvana::bench
