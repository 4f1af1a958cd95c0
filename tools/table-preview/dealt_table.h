#pragma once

namespace corvana {

struct ClientState;
class MainForm;

// Runs the client's own handlers on a laid-out table with the messages a table server sends:
// login reply, four players (the own seat the banker), the deal with its animation, a pass by
// the right seat and a "吼" by the top seat, then the own calling turn.
void PlayDealAndCallingTurn(ClientState& state, MainForm& form);

} // namespace corvana
