#pragma once

namespace corvana {

struct TableContext;

// What a hand leaves running or on show when its session ends, whatever the moment: each is one
// session reset of its own, so a fault in one still lets the others run. None waits.

// No call is awaited: the calling buttons and their hint go, so the calling clock neither calls
// nor sounds at the next table.
void EndCallingPhase(TableContext& ctx);
// The player may not act: no play, hint or pass button, and no click or clock plays a card.
void EndOwnTurn(TableContext& ctx);
// The play and between-hands clocks stop, and the clock is put away.
void StopTurnClocks(TableContext& ctx);
// The previous trick's timer does not bring an old trick back.
void EndPreviousTrick(TableContext& ctx);
// The deal's flight ends, the cards, the fans and the hand's display go, the hand's data is
// emptied and the table waits to be prepared for a first hand; nothing queued in the rings is
// touched (the login runs this while packets wait).
void ClearHand(TableContext& ctx);

} // namespace corvana
