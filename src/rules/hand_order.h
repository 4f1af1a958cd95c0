#pragma once

#include "rules/card_code.h"
#include "rules/seats.h"

#include <span>

namespace corvana {

// The two orders the player chooses between for the own hand, largest key first. Both move
// only the Values between entries (each entry keeps its picture control). Drawing the hand
// again is the caller's business.
//
// By points: kings, tens, fives, then the other cards by face from big joker down to 3;
// within one face by suit, spades first. Key: face * 10 + suit, plus 3000 for a king, 2000
// for a ten, 1000 for a five.
void SortHandByPoints(std::span<CardSlot> cards);

// By count: the faces held most often first, equal counts by face from high to low, within a
// face by suit as above. Key: (cards of that face among the entries) * 1000 + face * 10 + suit.
void SortHandByCount(std::span<CardSlot> cards);

int PointsSortKey(CardCode code);

// Highest face first, equal faces in their given order: the order the classifier expects.
void OrderByFaceDescending(std::span<CardCode> cards);

} // namespace corvana
