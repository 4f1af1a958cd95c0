#pragma once

namespace corvana {

struct ClientState;
class MainForm;

// Shows emoticon number on the emoticon spot of display seat (0 the own seat, 1 left, 2 top,
// 3 right), in front of the table, and lets the pump clear every spot 3 seconds after the
// latest one. A number outside 1 to 18 shows nothing and returns false; a seat outside 0 to 3
// is a HandlerFault. A picture that cannot be read leaves the spot empty.
bool ShowSeatEmoticon(MainForm& form, ClientState& state, int seat, int number);

// Empties and hides the emoticon spot of every seat.
void ClearSeatEmoticons(MainForm& form);

} // namespace corvana
