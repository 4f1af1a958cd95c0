#pragma once

#include "protocol/game_packet.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {

// Lays the table window out for the room's match type. Every room of this client is an
// ordinary table (type 1 or less): the prize bar on show, the match bar hidden, each seat's
// coins and level shown instead of its match score and place, and no match clock. A match room
// has no layout here.
void ShowMainFormByMatchType(MainForm& form, qint16 G_MatchType);

// The match-table message, in every room: the seat records kept, the table number on the match
// bar, and the table's seat assignment started again. A count above four fails after the first
// four records are kept, and then nothing after them happens.
void MsgDecode_47(MainForm& form, ClientState& state, const GamePacket& Msg);

} // namespace corvana
