#include "hand_order.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace corvana {
namespace {

// An exchange sort, kept for the order it gives to equal keys: the two copies of a card may
// swap places through other exchanges, and the player sees the same hand as before.
template <typename KeyOf> void ExchangeSortDescending(std::span<CardSlot> cards, KeyOf keyOf) {
    std::vector<int> keys(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        keys[i] = keyOf(cards[i].Value);
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            if (keys[i] < keys[j]) {
                std::swap(cards[i].Value, cards[j].Value);
                std::swap(keys[i], keys[j]);
            }
        }
    }
}

int FaceAndSuitKey(CardCode code) {
    return CardFace(code) * 10 + CardSuit(code);
}

} // namespace

int PointsSortKey(CardCode code) {
    int bonus = 0;
    switch (CardFace(code)) {
    case kFaceKing:
        bonus = 3000;
        break;
    case kFaceTen:
        bonus = 2000;
        break;
    case kFaceFive:
        bonus = 1000;
        break;
    default:
        break;
    }
    return FaceAndSuitKey(code) + bonus;
}

void SortHandByPoints(std::span<CardSlot> cards) {
    ExchangeSortDescending(cards, PointsSortKey);
}

void SortHandByCount(std::span<CardSlot> cards) {
    std::array<int, 256> perFace{};
    for (const CardSlot& slot : cards)
        ++perFace[CardFace(slot.Value)];
    ExchangeSortDescending(cards, [&perFace](CardCode code) {
        return perFace[CardFace(code)] * 1000 + FaceAndSuitKey(code);
    });
}

void OrderByFaceDescending(std::span<CardCode> cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](CardCode a, CardCode b) { return CardFace(a) > CardFace(b); });
}

} // namespace corvana
