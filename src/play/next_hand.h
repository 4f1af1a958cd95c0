#pragma once

namespace corvana {

struct TableContext;

// What the start button and the end of the between-hands clock both do for the next hand.

// Clears the table and resets the hand data, once per hand: whichever of the two comes first.
void PrepareTableOnce(TableContext& ctx);

// A seat shuffle announced during the hand shows now, at a table that changes seats at random.
void ShowAnnouncedShuffle(TableContext& ctx);

} // namespace corvana
