#pragma once

namespace corvana {

inline constexpr int kCardPicCount = 64;

// True for the picture indexes that name a card picture: the faces 3 to 15 of the four suit
// blocks and 16, 17, 18 (small joker, big joker, back). Anything else, including every index
// of 64 or more, is a code the client cannot draw.
constexpr bool IsDrawablePicIndex(int p) {
    if (p < 0 || p >= kCardPicCount)
        return false;
    return p % 16 >= 3 || p / 16 == 1;
}

} // namespace corvana
