/*
 * Classifies card sets, sorted highest face first, into combination types by their size, and
 * optionally writes the type and cards into a PlayRecord. CanBeat then compares two classified
 * plays by type, size and lead face, and BigCombinationLabel names the larger types. Classify does
 * not sort, so callers must pass the highest-first order.
 */
#include "pai_type.h"

#include <algorithm>

namespace corvana {
namespace {

// Neighbour counts over the highest-first order: equal faces, and faces one step apart.
struct NeighbourCounts {
    int same = 0;
    int step = 0;
};

NeighbourCounts CountNeighbours(std::span<const CardCode> cards) {
    NeighbourCounts counts;
    // Compares each card with the next, n - 1 checks, and stops early enough that empty or
    // one-card sets count zero.
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        const int face = CardFace(cards[i]);
        const int next = CardFace(cards[i + 1]);
        if (face == next)
            ++counts.same;
        else if (face - 1 == next)
            ++counts.step;
    }
    return counts;
}

PaiType ClassifyPair(int high, int low) {
    // Different faces make a pair only when both are above the two, for example 17 and 16.
    if (high != low)
        return high > kFaceTwo && low > kFaceTwo ? pai::kMixedJokerPair : pai::kNone;
    if (high == kFaceBigJoker)
        return pai::kBigJokerPair;
    if (high == kFaceSmallJoker)
        return pai::kSmallJokerPair;
    // Equal faces make a plain pair only from 3 to 15, so unknown faces give none.
    return high >= kFaceLowest && high <= kFaceTwo ? pai::kPair : pai::kNone;
}

PaiType FiveTenKingType(std::span<const CardCode> cards) {
    // Only a set whose three cards share a known suit byte is suited; any other suit mix, or an
    // unknown shared suit, is mixed.
    const int suit = CardSuit(cards[0]);
    const bool oneSuit = CardSuit(cards[1]) == suit && CardSuit(cards[2]) == suit;
    if (oneSuit) {
        switch (suit) {
        case kDiamonds:
            return pai::kDiamondsFiveTenKing;
        case kClubs:
            return pai::kClubsFiveTenKing;
        case kHearts:
            return pai::kHeartsFiveTenKing;
        case kSpades:
            return pai::kSpadesFiveTenKing;
        default:
            break;
        }
    }
    return pai::kMixedFiveTenKing;
}

PaiType ClassifyThree(std::span<const CardCode> cards) {
    const int f0 = CardFace(cards[0]);
    const int f1 = CardFace(cards[1]);
    const int f2 = CardFace(cards[2]);
    if (f0 == f1 && f1 == f2)
        return pai::kThreeOfAKind;
    // A three-card straight needs its top below the two: 14, 13, 12 qualifies, but 15, 14, 13 does
    // not.
    if (f0 - 1 == f1 && f1 - 1 == f2 && f0 < kFaceTwo)
        return pai::kStraight;
    // Matches only in sorted order, king, ten, five.
    if (f0 == kFaceKing && f1 == kFaceTen && f2 == kFaceFive)
        return FiveTenKingType(cards);
    // Three cards all above the two classify as kMixedJokerPair.
    if (f0 > kFaceTwo && f1 > kFaceTwo && f2 > kFaceTwo)
        return pai::kMixedJokerPair;
    return pai::kNone;
}

// Sets of four or more: n - 1 equal neighbours make an n of a kind, n - 1 steps a straight,
// and for even sizes n/2 equal and n/2 - 1 steps a pair run.
PaiType ClassifyLong(std::span<const CardCode> cards) {
    const int n = static_cast<int>(cards.size());
    const NeighbourCounts counts = CountNeighbours(cards);
    const bool belowTwo = CardFace(cards[0]) < kFaceTwo;
    // n from 4 to 8 keeps the index n - 4 within the five entries.
    if (n <= 8 && counts.same == n - 1) {
        static constexpr PaiType kOfAKind[] = {pai::kFourOfAKind, pai::kFiveOfAKind,
                                               pai::kSixOfAKind, pai::kSevenOfAKind,
                                               pai::kEightOfAKind};
        return kOfAKind[n - 4];
    }
    // Up to 12 steps with a top below the two, for example ace down to 3.
    if (n <= 12 && counts.step == n - 1 && belowTwo)
        return pai::kStraight;
    const bool pairRunSize = n % 2 == 0 && n >= 6;
    // Example: 5, 5, 4, 4, 3, 3 has 3 equal neighbours and 2 steps, so it is a pair run; two pairs
    // alone are too short.
    if (pairRunSize && counts.same == n / 2 && counts.step == n / 2 - 1 && belowTwo)
        return pai::kPairRun;
    return pai::kNone;
}

PaiType Classify(std::span<const CardCode> cards) {
    switch (cards.size()) {
    case 0:
        return pai::kNone;
    case 1:
        return pai::kSingle;
    case 2:
        return ClassifyPair(CardFace(cards[0]), CardFace(cards[1]));
    case 3:
        return ClassifyThree(cards);
    default:
        // Sets larger than kMaxCombinationCards are never a combination.
        return cards.size() > kMaxCombinationCards ? pai::kNone : ClassifyLong(cards);
    }
}

// The highest face of a sorted set; an empty set has none.
int LeadFace(std::span<const CardCode> cards) {
    // Gives 0 for an empty set, so any set with a card outranks it.
    return cards.empty() ? 0 : CardFace(cards[0]);
}

} // namespace

PaiType GetPaiType(std::span<const CardCode> cards) {
    return Classify(cards);
}

PaiType GetPaiType(std::span<const CardCode> cards, PlayRecord& record) {
    const PaiType type = Classify(cards);
    // The type is always written, but the cards only for a valid type.
    record[0] = type;
    if (type > pai::kNone)
        std::copy(cards.begin(), cards.end(), record.begin() + kPlayRecordFirstCard);
    return type;
}

bool CanBeat(std::span<const CardCode> myCards, PaiType myType, std::span<const CardCode> lastCards,
             PaiType lastType) {
    const bool outranks = LeadFace(myCards) > LeadFace(lastCards);
    const bool sameSize = myCards.size() == lastCards.size();
    switch (lastType) {
    case pai::kSingle:
    case pai::kPair:
        // Beaten by any type numbered at or above kThreeOfAKind, or by the same type with a higher
        // lead face.
        return myType >= pai::kThreeOfAKind || (myType == lastType && outranks);
    case pai::kStraight:
        // A straight must also match the length of the last one.
        return myType >= pai::kThreeOfAKind || (myType == lastType && sameSize && outranks);
    case pai::kPairRun:
    case pai::kThreeOfAKind:
    case pai::kFourOfAKind:
    case pai::kFiveOfAKind:
    case pai::kSixOfAKind:
    case pai::kSevenOfAKind:
        // A higher type number wins whatever the faces; the same type needs the same size and a
        // higher lead face.
        return myType > lastType || (myType == lastType && sameSize && outranks);
    case pai::kMixedFiveTenKing:
    case pai::kDiamondsFiveTenKing:
    case pai::kClubsFiveTenKing:
    case pai::kHeartsFiveTenKing:
    case pai::kSpadesFiveTenKing:
    case pai::kSmallJokerPair:
    case pai::kMixedJokerPair:
    case pai::kBigJokerPair:
        // These types fall only to a higher type number, so two plays of equal type never beat
        // each other.
        return myType > lastType;
    case pai::kEightOfAKind:
        // Only another eight of a kind of the same size with a higher face beats it.
        return myType == lastType && sameSize && outranks;
    default:
        return false;
    }
}

QString BigCombinationLabel(PaiType type) {
    static const char* const kLabels[] = {"杂五十K",   "六张炸弹",  "方块五十K", "草花五十K",
                                          "红桃五十K", "黑桃五十K", "七张炸弹",  "对小王",
                                          "对王",      "对大王",    "天炸"};
    // The eleven labels are indexed from kMixedFiveTenKing; types outside that range get an empty
    // string.
    if (type < pai::kMixedFiveTenKing || type > pai::kEightOfAKind)
        return {};
    return QString::fromUtf8(kLabels[type - pai::kMixedFiveTenKing]);
}

} // namespace corvana
