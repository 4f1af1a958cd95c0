#pragma once

namespace corvana {

struct TableContext;

// The own seat plays its raised cards: an illegal selection shows the notice and changes
// nothing; outside the own turn nothing happens at all; a legal play stops the turn, queues the
// play packet, lays the cards on the table and closes the hand row.
void PlaySelectedCards(TableContext& ctx);

// Shows the own card of control index (already raised) as the own seat's one table card and
// takes it out of the hand; nothing is sent.
void ShowOwnPlayedCard(TableContext& ctx, int index, int suit, int face);

// The pass button's action: refused while the own seat leads (the sound still plays); otherwise
// the turn display stops, the raised cards go down and the pass packet is queued.
void PassOwnTurn(TableContext& ctx);

} // namespace corvana
