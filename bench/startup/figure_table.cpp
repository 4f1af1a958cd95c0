/*
 * Reduces each measure's runs to a Spread and prints them as a fixed-width table, the yardstick's
 * columns beside the client's with the ratio of their medians. PrintHeading comes first, then one
 * PrintRow per measure, each reporting whether its ratio keeps within its bound.
 */
#include "figure_table.h"

#include <algorithm>
#include <cstdio>

namespace corvana::bench {

// Values arrive by copy, so sorting leaves the caller's vector untouched; {3, 1, 4, 2} sorts to 1
// 2 3 4, middle is 2, and the median is (2 + 3) / 2 = 2.5.
Spread SpreadOf(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

namespace {

// The widths match the heading's columns, so each figure sits under its title.
constexpr const char* kRow = "%-34s %-10s %8.1f %8.1f %8.1f  %8.1f %8.1f %8.1f  %5.2f";

} // namespace

void PrintHeading() {
    std::printf("%-34s %-10s %-26s  %-26s\n", "", "", "  the yardstick's", "  the client's");
    std::printf("%-34s %-10s %8s %8s %8s  %8s %8s %8s  %5s\n", "measure", "yardstick", "min",
                "median", "max", "min", "median", "max", "ratio");
}

bool PrintRow(const char* what, const char* yardstick, const Spread& bare, const Spread& client,
              double bound) {
    // A yardstick median of 0 or less gives ratio 0, and under a bound that row counts as over.
    const double ratio = bare.median > 0 ? client.median / bare.median : 0;
    const bool over = bound > 0 && (bare.median <= 0 || ratio > bound);
    std::printf(kRow, what, yardstick, bare.min, bare.median, bare.max, client.min, client.median,
                client.max, ratio);
    if (bound > 0)
        std::printf("  (bound %.1f)%s", bound, over ? "  OVER" : "");
    std::printf("\n");
    return !over;
}

} // namespace corvana::bench
