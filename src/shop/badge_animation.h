#pragma once

namespace corvana {

struct ClientState;
class MainForm;

// One pump tick of the seat badges: every tenth tick a shown badge turns to its other frame
// (frames 1 and 3, or 2 and 4, of its level); a badge whose seat lost its level is hidden.
void StepBadgeAnimation(ClientState& state, MainForm& form);

} // namespace corvana
