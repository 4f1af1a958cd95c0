#pragma once

#include <stdexcept>

namespace corvana {

// Seat and suit masks to indexes: how often mask can be halved before it is 1 or less.
// 1, 2, 4, 8 give 0, 1, 2, 3; 0 and negative masks give 0; any other mask the index of its
// highest set bit, so a malformed mask byte still yields a small index.
constexpr int BitToIndex(int mask) {
    int index = 0;
    while (mask > 1) {
        mask /= 2;
        ++index;
    }
    return index;
}

// 2 to the power n by doubling (n <= 0 gives 1); seat indexes to masks. The result is a 16-bit
// value, so n above 14 is a fault of the caller and throws rather than wrapping.
constexpr int Pow2(int n) {
    if (n > 14)
        throw std::out_of_range("Pow2: exponent above 14");
    int result = 1;
    for (int i = 0; i < n; ++i)
        result *= 2;
    return result;
}

} // namespace corvana
