#pragma once

namespace corvana {

struct TableContext;

// Puts the table window and the per-hand display state back to where a hand can start: the chat
// history window hidden, and the hand's view cleared.
void ClearTableView(TableContext& ctx);
// The hand's view alone: seat anchors, hand row, every card picture, the trick-point labels, the
// table-card lists, the bomb log, the multiplier, the calling pictures and buttons. The side
// windows stay as they are.
void ClearHandView(TableContext& ctx);

// Empties the hand data of the four seats and ends the running hand; the seating stays.
void ResetGameData(TableContext& ctx);
// The same, and every packet still queued in either direction is dropped.
void ResetGameDataFull(TableContext& ctx);

} // namespace corvana
