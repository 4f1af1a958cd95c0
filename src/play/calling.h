#pragma once

#include "protocol/game_packet.h"

namespace corvana {

class MainForm;
struct TableContext;

// No calling hint and no calling button, each button disabled.
void HideCallingControls(MainForm& form);

// A seat's turn to call: the clock moves to that seat and counts 10 seconds (2 in away mode);
// on the own turn the banker gets "叫" and "吼", any other seat "吼" and "过".
void CallTurn(TableContext& ctx, const GamePacket& Msg);

// A seat's call: the called card, the "吼" marker with its bubble, or a pass bubble.
void CallResult(TableContext& ctx, const GamePacket& Msg);

// The calling buttons 0 "叫", 1 "吼", 2 "过". A "叫" needs exactly one raised card that is not
// a joker; otherwise it shows the hint and changes nothing else.
void Img_3_Click(TableContext& ctx, int Index);

} // namespace corvana
