#pragma once

#include <array>

namespace corvana {

// Where the prize ranking's texts stand, in plain pixels of its panel whatever the layout
// scale: six columns centred one after the other, and rows under a heading line.
inline constexpr double kPrizeSortLeft = 60.0;
inline constexpr std::array<int, 6> kPrizeSortColW{120, 130, 105, 140, 120, 90};
inline constexpr double kPrizeSortTop = 60.0;
inline constexpr int kPrizeSortRowH = 20;
inline constexpr int kPrizeSortColumns = 6;

// The centre of each column: the first at the left, each next one a column width further.
constexpr std::array<double, kPrizeSortColumns> PrizeSortColumnCentres() {
    std::array<double, kPrizeSortColumns> centres{};
    centres[0] = kPrizeSortLeft;
    for (int k = 1; k < kPrizeSortColumns; ++k)
        centres[static_cast<size_t>(k)] =
            centres[static_cast<size_t>(k - 1)] + kPrizeSortColW[static_cast<size_t>(k - 1)];
    return centres;
}

// The top of row's text (rows 1 to 9; row 0 is the heading line the panel's picture carries).
constexpr double PrizeSortRowTop(int row) {
    return kPrizeSortTop + kPrizeSortRowH * (row + 1) + (kPrizeSortRowH - 28) / 2.0 + 3;
}

} // namespace corvana
