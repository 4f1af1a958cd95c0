#pragma once

namespace corvana {

class TableLeave;
struct TableContext;

// The local part of a leave: the session reset (the connection closed), then the hand data and
// the table view cleared.
void ResetForLobby(TableLeave& leave, TableContext& table);

// The screen goes back to the lobby: the table window minimised and the lobby restored; with no
// lobby left the program ends.
void HandScreenToLobby(TableContext& table);

} // namespace corvana
