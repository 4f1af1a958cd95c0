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
void Timerformer_Timer(TableContext& ctx);
// Ends a previous-trick view that is on show, as its timer does, but with the own current
// cards back too.
void EndPreviousTrickView(TableContext& ctx);

} // namespace corvana
