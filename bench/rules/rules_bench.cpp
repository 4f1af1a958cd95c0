// The rules run on every play, every hint click and every sort; std::sort of the same 27
// codes is measured alongside as the reference the figures are read against.
#include "rules/card_code.h"
#include "rules/hand_order.h"
#include "rules/hint.h"
#include "rules/pai_type.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace corvana {
namespace {

// A set of the given faces (highest first), suits taken round the four so equal faces differ.
std::vector<CardCode> Faces(std::initializer_list<int> faces, int suit = 0) {
    // Without a suit the cards take suits 1, 2, 4, 8 in turn, so Faces({9, 9}) gives one 9 with
    // suit 1 and one with suit 2.
    std::vector<CardCode> cards;
    int next = 0;
    for (int face : faces)
        cards.push_back(MakeCardCode(face, suit != 0 ? suit : 1 << (next++ % 4)));
    return cards;
}

// BENCHMARK_CAPTURE hands each shape's cards in by value, named after the shape.
void BM_GetPaiType(benchmark::State& state, std::vector<CardCode> cards) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPaiType(cards));
}
BENCHMARK_CAPTURE(BM_GetPaiType, single, Faces({9}));
BENCHMARK_CAPTURE(BM_GetPaiType, pair, Faces({9, 9}));
BENCHMARK_CAPTURE(BM_GetPaiType, joker_pair, Faces({17, 16}));
BENCHMARK_CAPTURE(BM_GetPaiType, straight_3, Faces({9, 8, 7}));
BENCHMARK_CAPTURE(BM_GetPaiType, five_ten_king, Faces({13, 10, 5}, kSpades));
BENCHMARK_CAPTURE(BM_GetPaiType, three_of_a_kind, Faces({9, 9, 9}));
BENCHMARK_CAPTURE(BM_GetPaiType, four_of_a_kind, Faces({9, 9, 9, 9}));
BENCHMARK_CAPTURE(BM_GetPaiType, straight_5, Faces({9, 8, 7, 6, 5}));
BENCHMARK_CAPTURE(BM_GetPaiType, pair_run_3, Faces({9, 9, 8, 8, 7, 7}));
BENCHMARK_CAPTURE(BM_GetPaiType, eight_of_a_kind, Faces({9, 9, 9, 9, 9, 9, 9, 9}));
BENCHMARK_CAPTURE(BM_GetPaiType, straight_12, Faces({14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
BENCHMARK_CAPTURE(BM_GetPaiType, pair_run_12,
                  Faces({14, 14, 13, 13, 12, 12, 11, 11, 10, 10, 9, 9,
                         8,  8,  7,  7,  6,  6,  5,  5,  4,  4,  3, 3}));
BENCHMARK_CAPTURE(BM_GetPaiType, invalid_two_pairs, Faces({9, 9, 8, 8}));

// Random plays of one of the valid shapes, and random hands, from a fixed seed.
class Samples {
public:
    // The fixed seed gives the same plays and hands on every run, so figures compare across runs.
    Samples() : rng_(12345), deck_(DoubleDeck()) {}

    // Rejection sampling: a lowest face, a width of 0 to 3 and 1 to 8 cards with faces inside that
    // window, ordered highest first, kept only when GetPaiType recognises it.
    std::vector<CardCode> RandomPlay() {
        for (;;) {
            std::vector<CardCode> cards;
            const int low = std::uniform_int_distribution(kFaceLowest, kFaceAce)(rng_);
            const int width = std::uniform_int_distribution(0, 3)(rng_);
            const int n = std::uniform_int_distribution(1, 8)(rng_);
            for (int i = 0; i < n; ++i) {
                const int face = std::uniform_int_distribution(low, low + width)(rng_);
                cards.push_back(MakeCardCode(face, 1 << std::uniform_int_distribution(0, 3)(rng_)));
            }
            OrderByFaceDescending(cards);
            if (GetPaiType(cards) != pai::kNone)
                return cards;
        }
    }

    std::vector<CardSlot> RandomHand() {
        // The whole deck is shuffled in place, so each call deals a different 27 cards.
        std::shuffle(deck_.begin(), deck_.end(), rng_);
        std::vector<CardSlot> hand;
        for (int i = 0; i < 27; ++i)
            hand.push_back(CardSlot{deck_[i], static_cast<std::int16_t>(i)});
        return hand;
    }

private:
    std::mt19937 rng_;
    std::vector<CardCode> deck_;
};

constexpr std::size_t kSampleCount = 256;

void BM_CanBeat(benchmark::State& state) {
    Samples samples;
    std::vector<std::vector<CardCode>> plays;
    std::vector<PaiType> types;
    for (std::size_t i = 0; i < kSampleCount; ++i) {
        plays.push_back(samples.RandomPlay());
        // Types are worked out before timing so the loop measures CanBeat alone.
        types.push_back(GetPaiType(plays.back()));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Play i meets play (7i + 1) % 256; i = 0 meets 1, i = 40 meets 281 % 256 = 25, the same
        // pairs in each pass.
        const std::size_t j = (i * 7 + 1) % kSampleCount;
        benchmark::DoNotOptimize(CanBeat(plays[i], types[i], plays[j], types[j]));
        i = (i + 1) % kSampleCount;
    }
}
BENCHMARK(BM_CanBeat);

// The sort is a template parameter so both hand orders share one body; the hand is copied back
// from the deal each iteration so every sort starts from the same order, the copy being timed too.
template <void (*Sort)(std::span<CardSlot>)> void BM_SortHand(benchmark::State& state) {
    const std::vector<CardSlot> dealt = Samples().RandomHand();
    std::vector<CardSlot> hand;
    for (auto _ : state) {
        hand = dealt;
        Sort(hand);
        benchmark::DoNotOptimize(hand.data());
    }
}
BENCHMARK(BM_SortHand<SortHandByPoints>)->Name("BM_SortHandByPoints_27");
BENCHMARK(BM_SortHand<SortHandByCount>)->Name("BM_SortHandByCount_27");

void BM_ReferenceStdSort27(benchmark::State& state) {
    std::vector<CardCode> dealt;
    // The same dealt codes as the sorts, taken out of their slots, sorted highest first.
    for (const CardSlot& slot : Samples().RandomHand())
        dealt.push_back(slot.Value);
    std::vector<CardCode> codes;
    for (auto _ : state) {
        codes = dealt;
        std::sort(codes.begin(), codes.end(), std::greater<>());
        benchmark::DoNotOptimize(codes.data());
    }
}
BENCHMARK(BM_ReferenceStdSort27);

void BM_FindHint(benchmark::State& state) {
    Samples samples;
    std::vector<std::vector<CardSlot>> hands;
    std::vector<std::vector<CardCode>> lastPlays;
    for (std::size_t i = 0; i < kSampleCount; ++i) {
        hands.push_back(samples.RandomHand());
        lastPlays.push_back(samples.RandomPlay());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::vector<CardCode>& last = lastPlays[i];
        // GetPaiType of the last play runs inside the timed region along with FindHint.
        benchmark::DoNotOptimize(FindHint(hands[i], GetPaiType(last), last));
        i = (i + 1) % kSampleCount;
    }
}
BENCHMARK(BM_FindHint);

} // namespace
} // namespace corvana
