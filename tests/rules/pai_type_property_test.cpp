// Random sorted card sets, drawn from two decks and from arbitrary codes, against the promises
// the rest of the client relies on.
#include "rules/card_code.h"
#include "rules/hand_order.h"
#include "rules/pai_type.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace corvana {
namespace {

class RandomSets {
public:
    explicit RandomSets(unsigned seed) : rng_(seed), deck_(DoubleDeck()) {}

    // n cards sorted highest face first, drawn one of four ways: from a shuffled double deck;
    // from a window of one to three faces, which gives groups, runs and bombs; a 5-10-K whose suits
    // are often one; or any codes at all, as a malformed message could carry.
    std::vector<CardCode> Draw(int n) {
        std::vector<CardCode> cards;
        switch (std::uniform_int_distribution(0, 3)(rng_)) {
        case 0: {
            std::uniform_int_distribution<std::int32_t> any;
            for (int i = 0; i < n; ++i)
                cards.push_back(any(rng_));
            break;
        }
        case 1: {
            const int low = std::uniform_int_distribution(kFaceLowest, kFaceTwo)(rng_);
            std::uniform_int_distribution face(low,
                                               low + std::uniform_int_distribution(0, 2)(rng_));
            for (int i = 0; i < n; ++i)
                cards.push_back(MakeCardCode(face(rng_), RandomSuit()));
            break;
        }
        case 2: {
            const bool oneSuit = std::uniform_int_distribution(0, 1)(rng_) == 0;
            const int suit = RandomSuit();
            for (int face : {kFaceKing, kFaceTen, kFaceFive})
                cards.push_back(MakeCardCode(face, oneSuit ? suit : RandomSuit()));
            break;
        }
        default:
            std::shuffle(deck_.begin(), deck_.end(), rng_);
            cards.assign(deck_.begin(), deck_.begin() + n);
        }
        OrderByFaceDescending(cards);
        return cards;
    }

    int RandomSuit() { return 1 << std::uniform_int_distribution(0, 3)(rng_); }

    int Size(int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng_); }

private:
    std::mt19937 rng_;
    std::vector<CardCode> deck_;
};

TEST(GetPaiTypeProperty, StaysInRangeAndReadsOnlyItsCards) {
    RandomSets sets(20261212);
    for (int round = 0; round < 20000; ++round) {
        const std::vector<CardCode> cards = sets.Draw(sets.Size(0, 30));
        const std::size_t n = cards.size();
        // An exact-size heap block: the sanitizer build catches any read past n.
        const auto exact = std::make_unique<CardCode[]>(n);
        std::copy(cards.begin(), cards.end(), exact.get());
        const PaiType type = GetPaiType(std::span<const CardCode>(exact.get(), n));
        ASSERT_GE(type, 0);
        ASSERT_LE(type, 18);
        if (n > kMaxCombinationCards) {
            ASSERT_EQ(type, pai::kNone);
        }
        // Whatever follows the n cards must not change the answer: continue the set with
        // cards that would extend a run or a group if they were read.
        for (int lastFaceShift : {0, 1}) {
            std::vector<CardCode> padded = cards;
            const int lastFace = n == 0 ? kFaceAce : CardFace(cards.back());
            padded.resize(n + 8, MakeCardCode(lastFace - lastFaceShift, kSpades));
            ASSERT_EQ(GetPaiType(std::span(padded).first(n)), type);
        }
    }
}

TEST(CanBeatProperty, NeverBothWaysForSameTypeAndSize) {
    RandomSets sets(7);
    std::map<std::pair<PaiType, std::size_t>, std::vector<std::vector<CardCode>>> byShape;
    for (int round = 0; round < 40000; ++round) {
        std::vector<CardCode> cards = sets.Draw(sets.Size(1, 8));
        const PaiType type = GetPaiType(cards);
        if (type == pai::kNone)
            continue;
        auto& bucket = byShape[{type, cards.size()}];
        if (bucket.size() < 60)
            bucket.push_back(std::move(cards));
    }
    int compared = 0;
    for (const auto& [shape, plays] : byShape) {
        const PaiType type = shape.first;
        for (const auto& a : plays) {
            for (const auto& b : plays) {
                ASSERT_FALSE(CanBeat(a, type, b, type) && CanBeat(b, type, a, type))
                    << "type " << type << " size " << shape.second;
                ++compared;
            }
        }
    }
    // Every type from singles to the eight of a kind, in several sizes, must have been met.
    std::set<PaiType> types;
    for (const auto& [shape, plays] : byShape)
        types.insert(shape.first);
    EXPECT_EQ(types.size(), 18u);
    EXPECT_GT(compared, 20000);
}

} // namespace
} // namespace corvana
