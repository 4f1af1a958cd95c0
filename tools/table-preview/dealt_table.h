#pragma once

namespace corvana {

class Dispatcher;

// Hands the client's dispatcher the messages a table server sends to a laid-out table: login
// reply, four players (the own seat the banker), the deal with its animation, a pass by the
// right seat and a "吼" by the top seat, then the own calling turn.
void PlayDealAndCallingTurn(Dispatcher& dispatcher);

// The table between hands: login reply and four players, the top seat's player leaves (the
// between-hands clock), the server announces the next hand and shuffles the seats, and the
// start countdown begins. The shuffle caption and the countdown then run on their timers.
void PlayBetweenHands(Dispatcher& dispatcher);

} // namespace corvana
