/*
 * Picks the single raised own card for a call by checking each held slot's Ind against the raised
 * flags. Zero or several raised cards, or a face above kFaceTwo, give nothing.
 */
#include "called_card.h"

#include <algorithm>

namespace corvana {

std::optional<CardCode> CalledCardOf(const SeatRecord& own, const RaisedCards& raised) {
    const int count = std::clamp<int>(own.CardCount, 0, kHandSize);
    std::optional<CardCode> called;
    for (int j = 0; j < count; ++j) {
        const int ind = own.Cards[j].Ind;
        if (ind < 0 || ind >= kHandSize || !raised[ind])
            continue;
        if (called)
            return std::nullopt;
        called = own.Cards[j].Value;
    }
    if (called && CardFace(*called) > kFaceTwo)
        return std::nullopt;
    return called;
}

} // namespace corvana
