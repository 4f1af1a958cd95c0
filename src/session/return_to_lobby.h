#pragma once

namespace corvana {

struct TableContext;

// The screen goes back to the lobby: the table window minimised and the lobby restored; with no
// lobby left the program ends.
void HandScreenToLobby(TableContext& table);

} // namespace corvana
