#include "hint.h"

#include "rules/bit_index.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace corvana {
namespace {

constexpr int kLongestStraight = 12;
constexpr int kLongestPairRun = 12;

// The cards of one face and suit; positions in the hand, -1 for none. The first card is the
// copy nearer the end of the hand.
struct SuitCards {
    int count = 0;
    int first = -1;
    int second = -1;

    void Add(int position) {
        ++count;
        if (count == 1)
            first = position;
        else if (count == 2)
            second = position;
    }
};

// Jokers keep their cards in the first suit column, whatever their suit byte says. A card of
// faces 3 to 15 with an unknown suit is counted but cannot be picked.
struct FaceCards {
    int count = 0;
    std::array<SuitCards, 4> suits{};
};

class FaceTable {
public:
    explicit FaceTable(std::span<const CardSlot> hand) {
        for (int position = static_cast<int>(hand.size()) - 1; position >= 0; --position) {
            const CardCode code = hand[position].Value;
            const int face = CardFace(code);
            if (face < kFaceLowest || face > kFaceBigJoker)
                continue;
            FaceCards& cards = faces_[face - kFaceLowest];
            ++cards.count;
            const int suit = CardSuit(code);
            if (face >= kFaceSmallJoker)
                cards.suits[0].Add(position);
            else if (suit == kDiamonds || suit == kClubs || suit == kHearts || suit == kSpades)
                cards.suits[BitToIndex(suit)].Add(position);
        }
    }

    int Count(int face) const { return faces_[face - kFaceLowest].count; }
    const SuitCards& Suit(int face, int suitIndex) const {
        return faces_[face - kFaceLowest].suits[suitIndex];
    }

    // Up to k cards of a face, suits in the order diamonds, clubs, hearts, spades, each
    // suit's first card before its second.
    void TakeInSuitOrder(int face, int k, std::vector<int>& picks) const {
        for (const SuitCards& suit : faces_[face - kFaceLowest].suits) {
            for (int position : {suit.first, suit.second}) {
                if (k == 0)
                    return;
                if (position >= 0) {
                    picks.push_back(position);
                    --k;
                }
            }
        }
    }

private:
    std::array<FaceCards, kFaceBigJoker - kFaceLowest + 1> faces_{};
};

// One try either finds the cards (possibly none: no advice) or moves on.
using TryResult = std::optional<std::vector<int>>;

std::vector<int> Pick(const FaceTable& table, std::initializer_list<int> faces, int perFace) {
    std::vector<int> picks;
    for (int face : faces)
        table.TakeInSuitOrder(face, perFace, picks);
    return picks;
}

TryResult TrySingle(const FaceTable& table, int lastFace) {
    for (bool onlyLoneFaces : {true, false}) {
        for (int face = std::max(kFaceLowest, lastFace + 1); face <= kFaceBigJoker; ++face) {
            const int count = table.Count(face);
            if (onlyLoneFaces ? count == 1 : count > 0)
                return Pick(table, {face}, 1);
        }
    }
    return std::nullopt;
}

// Faces held exactly k times, from the lowest above minFace; k cards of the first.
TryResult TryExactGroup(const FaceTable& table, int k, int minFace) {
    for (int face = std::max(kFaceLowest, minFace + 1); face <= kFaceTwo; ++face) {
        if (table.Count(face) == k)
            return Pick(table, {face}, k);
    }
    return std::nullopt;
}

// A run of `length` consecutive faces each held perFace times, ending at most at the ace,
// whose highest face is above lastFace; the lowest such run.
TryResult TryRun(const FaceTable& table, int length, int perFace, int lastFace) {
    for (int low = kFaceLowest; low + length - 1 <= kFaceAce; ++low) {
        const int high = low + length - 1;
        if (high <= lastFace)
            continue;
        bool held = true;
        for (int face = low; face <= high && held; ++face)
            held = table.Count(face) >= perFace;
        if (held) {
            std::vector<int> picks;
            for (int face = low; face <= high; ++face)
                table.TakeInSuitOrder(face, perFace, picks);
            return picks;
        }
    }
    return std::nullopt;
}

TryResult TryMixedFiveTenKing(const FaceTable& table) {
    if (table.Count(kFaceFive) == 0 || table.Count(kFaceTen) == 0 || table.Count(kFaceKing) == 0)
        return std::nullopt;
    return Pick(table, {kFaceFive, kFaceTen, kFaceKing}, 1);
}

TryResult TrySuitedFiveTenKing(const FaceTable& table, int suitIndex) {
    std::vector<int> picks;
    for (int face : {kFaceFive, kFaceTen, kFaceKing}) {
        const SuitCards& cards = table.Suit(face, suitIndex);
        if (cards.count == 0)
            return std::nullopt;
        picks.push_back(cards.first);
    }
    return picks;
}

TryResult TryJokers(const FaceTable& table, int firstFace, int secondFace) {
    const int needFirst = firstFace == secondFace ? 2 : 1;
    if (table.Count(firstFace) < needFirst || table.Count(secondFace) < 1)
        return std::nullopt;
    if (firstFace == secondFace)
        return Pick(table, {firstFace}, 2);
    return Pick(table, {firstFace, secondFace}, 1);
}

struct EqualFaceBomb {
    PaiType type;
    int size;
};

constexpr EqualFaceBomb kEqualFaceBombs[] = {{pai::kThreeOfAKind, 3}, {pai::kFourOfAKind, 4},
                                             {pai::kFiveOfAKind, 5},  {pai::kSixOfAKind, 6},
                                             {pai::kSevenOfAKind, 7}, {pai::kEightOfAKind, 8}};

int EqualFaceBombSize(PaiType type) {
    const auto* bomb = std::find_if(std::begin(kEqualFaceBombs), std::end(kEqualFaceBombs),
                                    [type](const EqualFaceBomb& b) { return b.type == type; });
    return bomb == std::end(kEqualFaceBombs) ? 0 : bomb->size;
}

TryResult TryType(const FaceTable& table, PaiType t, PaiType lastType, int lastCount,
                  int lastFace) {
    switch (t) {
    case pai::kSingle:
        return TrySingle(table, lastFace);
    case pai::kPair:
        return TryExactGroup(table, 2, lastFace);
    case pai::kStraight:
        if (lastCount < 1 || lastCount > kLongestStraight)
            return std::vector<int>{};
        return TryRun(table, lastCount, 1, lastFace);
    case pai::kPairRun:
        if (lastCount / 2 < 1 || lastCount / 2 > kLongestPairRun)
            return std::vector<int>{};
        return TryRun(table, lastCount / 2, 2, lastFace);
    case pai::kMixedFiveTenKing:
        return t == lastType ? std::nullopt : TryMixedFiveTenKing(table);
    case pai::kDiamondsFiveTenKing:
    case pai::kClubsFiveTenKing:
    case pai::kHeartsFiveTenKing:
    case pai::kSpadesFiveTenKing:
        return t == lastType ? std::nullopt
                             : TrySuitedFiveTenKing(table, t - pai::kDiamondsFiveTenKing);
    case pai::kSmallJokerPair:
        return TryJokers(table, kFaceSmallJoker, kFaceSmallJoker);
    case pai::kMixedJokerPair:
        return t == lastType ? std::nullopt : TryJokers(table, kFaceSmallJoker, kFaceBigJoker);
    case pai::kBigJokerPair:
        return TryJokers(table, kFaceBigJoker, kFaceBigJoker);
    default:
        // The equal-face bombs: above the last play's face only when it is the same bomb.
        return TryExactGroup(table, EqualFaceBombSize(t), t == lastType ? lastFace : 0);
    }
}

} // namespace

Hint FindHint(std::span<const CardSlot> hand, PaiType lastType,
              std::span<const CardCode> lastCards) {
    const FaceTable table(hand);
    const int lastCount = static_cast<int>(lastCards.size());
    const int lastFace = lastCards.empty() ? 0 : CardFace(lastCards[0]);
    for (PaiType t = lastType; t >= pai::kSingle && t <= pai::kEightOfAKind;) {
        if (TryResult picks = TryType(table, t, lastType, lastCount, lastFace))
            return Hint{false, std::move(*picks)};
        // Singles, pairs, straights and pair runs give way to the bombs, the bombs to the
        // next stronger type.
        t = t < pai::kThreeOfAKind ? pai::kThreeOfAKind : t + 1;
    }
    return Hint{true, {}};
}

} // namespace corvana
