#pragma once

#include <QtGlobal>

namespace corvana {

struct TableContext;

// The player's hand on the table: left clicks raise and lower own cards at any time, right
// clicks play (or pass from the table surface) during the own turn, and the six action
// buttons play, hint, pass, toggle the sort, show the previous trick and lower all cards.
void cardImage0_MouseDown(TableContext& ctx, int index, qint16 button);
void Pic1_MouseDown(TableContext& ctx, qint16 button);
void Operation_Click(TableContext& ctx, int index);
// Hover pictures; a hint button showing its disabled look keeps it.
void Operation_MouseMove(TableContext& ctx, int index);
void Timerformer_Timer(TableContext& ctx);

// Connects the table window's card pictures, surface, buttons and timer to the above.
void WireCardInput(TableContext& ctx);

} // namespace corvana
