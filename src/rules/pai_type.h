#pragma once

#include "rules/card_code.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace corvana {

// Combination type 0 to 18. The numbers travel in play packets and their order is the order
// of the bombs, so they stay plain integers.
using PaiType = int;

namespace pai {
inline constexpr PaiType kNone = 0;
inline constexpr PaiType kSingle = 1;
inline constexpr PaiType kPair = 2;
inline constexpr PaiType kStraight = 3;
inline constexpr PaiType kPairRun = 4;
inline constexpr PaiType kThreeOfAKind = 5;
inline constexpr PaiType kFourOfAKind = 6;
inline constexpr PaiType kFiveOfAKind = 7;
inline constexpr PaiType kMixedFiveTenKing = 8;
inline constexpr PaiType kSixOfAKind = 9;
inline constexpr PaiType kDiamondsFiveTenKing = 10;
inline constexpr PaiType kClubsFiveTenKing = 11;
inline constexpr PaiType kHeartsFiveTenKing = 12;
inline constexpr PaiType kSpadesFiveTenKing = 13;
inline constexpr PaiType kSevenOfAKind = 14;
inline constexpr PaiType kSmallJokerPair = 15;
inline constexpr PaiType kMixedJokerPair = 16;
inline constexpr PaiType kBigJokerPair = 17;
inline constexpr PaiType kEightOfAKind = 18;
} // namespace pai

// The largest set the classifier looks at; bigger sets are no combination.
inline constexpr int kMaxCombinationCards = 24;

// What the own play reads after classifying: entry 0 the type of the last recorded
// classification, entries 5 onward the classified codes in the order given.
using PlayRecord = std::array<std::int32_t, 32>;
inline constexpr int kPlayRecordFirstCard = 5;

// The type of the combination that cards form. The cards must be sorted by face, highest
// first (equal faces in any order): neighbours are compared in that order and the highest
// face is taken from the first card. Nothing past cards.size() is read.
//
// The pair-run test accepts every shape whose neighbours are n/2 times equal and n/2 - 1
// times one step apart, which includes 7 7 7 6 5 5: the server judges every play, and the
// client must not refuse what the server may accept.
PaiType GetPaiType(std::span<const CardCode> cards);

// The same, and records the result: record[0] := type; when the type is above 0 the cards
// are copied to record[5...]; a type of 0 leaves the card entries as they were.
PaiType GetPaiType(std::span<const CardCode> cards, PlayRecord& record);

// Whether (myCards, myType) may be played on (lastCards, lastType). Both sets sorted as for
// GetPaiType; only their sizes and first cards are read (an empty set has face 0). A last
// type of 0 means the player leads: false, and the caller accepts any valid type.
bool CanBeat(std::span<const CardCode> myCards, PaiType myType, std::span<const CardCode> lastCards,
             PaiType lastType);

// The settlement sheet's label of a big combination (types 8 to 18); empty for the others.
QString BigCombinationLabel(PaiType type);

} // namespace corvana
