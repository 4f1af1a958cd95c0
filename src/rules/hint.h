#pragma once

#include "rules/card_code.h"
#include "rules/pai_type.h"
#include "rules/seats.h"

#include <span>
#include <vector>

namespace corvana {

// The advice of the hint button for the own turn.
struct Hint {
    // Nothing in the hand beats the last play: the caller presses pass for the player.
    bool NothingBeats = false;
    // Positions in the hand of the cards to raise. Empty while NothingBeats is false means no
    // advice at all: the last play's length leaves nothing to look for, so neither raise nor
    // pass.
    std::vector<int> CardsToRaise;
};

// Looks through the hand for the weakest play that beats (lastType, lastCards): first the
// last play's own type, then the bombs in type order 5 to 18. Singles prefer a face held
// once; pairs and equal-face bombs come only from faces held exactly that many times;
// straights and pair runs may break larger groups. lastCards are sorted highest face first
// as the rules expect; their number is the length a straight or pair run must match.
//
// A straight or pair run qualifies when its highest face is above the last play's first
// face, the same comparison the rules make, so a beating straight is never missed.
Hint FindHint(std::span<const CardSlot> hand, PaiType lastType,
              std::span<const CardCode> lastCards);

} // namespace corvana
