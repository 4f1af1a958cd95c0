/*
 * Keeps the hand's log of big combinations in a span of 16-bit slots, works out the next hand's
 * multiplier from a played type, and maps display seats and card counts to picture numbers. The
 * four functions share no state; only LogBigCombination writes, and it writes only the caller's
 * log.
 */
#include "played_marks.h"

#include <array>

namespace corvana {
namespace {

// Entries 0 to 29 use slots 0 to 59, so slot 60 is never written here and slot 61 holds the count.
constexpr int kCountSlot = kBombLogSlots - 1;

struct FanPictures {
    int lastFew; // counts 1 to lastFew show base + count
    int base;
    int middle; // lastFew + 1 to 17
    int many;   // 18 to 27
};

// Example: seat 1 with 5 cards gives 399 + 5 = 404, with 12 cards 408, with 20 cards 409; seat 2
// with 8 cards already gives 427.
constexpr std::array<FanPictures, 3> kFans{{
    {8, 399, 408, 409}, // left
    {7, 419, 427, 428}, // top
    {8, 409, 418, 419}, // right
}};

} // namespace

void LogBigCombination(std::span<std::int16_t> BombLog, PaiType type, int seat) {
    if (BombLog.size() < static_cast<size_t>(kBombLogSlots))
        return;
    for (int entry = 0; entry < kBombLogEntries; ++entry) {
        // An entry is free while its type slot is 0, so the first such entry from the front is
        // filled and the count raised.
        if (BombLog[2 * entry] == 0) {
            BombLog[2 * entry] = static_cast<std::int16_t>(type);
            BombLog[2 * entry + 1] = static_cast<std::int16_t>(seat);
            ++BombLog[kCountSlot];
            return;
        }
    }
}

double NextHandMultiplier(double multiplier, PaiType type) {
    if (!IsBigCombination(type))
        return multiplier;
    // Types 10 to 13 and 18 multiply by 4 and the other big types (8, 9, 14 to 17) by 2; for
    // example 1.5 after type 12 gives 6.
    const bool quadruples = type == pai::kEightOfAKind ||
                            (type >= pai::kDiamondsFiveTenKing && type <= pai::kSpadesFiveTenKing);
    return multiplier * (quadruples ? 4 : 2);
}

int FaceDownHandPicture(int seat, int cardCount) {
    if (seat < 1 || seat > 3 || cardCount < 1 || cardCount > 27)
        return 0;
    const FanPictures& fan = kFans[seat - 1];
    if (cardCount <= fan.lastFew)
        return fan.base + cardCount;
    return cardCount <= 17 ? fan.middle : fan.many;
}

int BombBubblePicture(int seat, PaiType type) {
    if (seat < 1 || seat > 3)
        return 0;
    constexpr int kBombBase = 219;    // 炸
    constexpr int kBigBombBase = 218; // 轰炸
    constexpr int kSeatStep = 4;
    // Types 5 to 14 show the plain bubble and 15 to 18 the big one, four pictures apart per seat:
    // seat 3 with type 16 gives 218 + 8 = 226.
    if (type >= pai::kThreeOfAKind && type <= pai::kSevenOfAKind)
        return kBombBase + (seat - 1) * kSeatStep;
    if (type >= pai::kSmallJokerPair && type <= pai::kEightOfAKind)
        return kBigBombBase + (seat - 1) * kSeatStep;
    return 0;
}

} // namespace corvana
