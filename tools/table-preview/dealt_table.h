#pragma once

namespace corvana {

class Dispatcher;

// Hands the client's dispatcher the messages a table server sends to a laid-out table: login
// reply, four players (the own seat the banker), the deal with its animation, a pass by the
// right seat and a "吼" by the top seat, then the own calling turn.
void PlayDealAndCallingTurn(Dispatcher& dispatcher);

} // namespace corvana
