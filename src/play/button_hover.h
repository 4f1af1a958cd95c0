#pragma once

namespace corvana {

struct ClientState;
struct TableContext;

// Hover pictures of the table's image buttons. A button takes its hover picture when the mouse
// first moves over it (a hint button showing its disabled look keeps that look) and gets its
// normal picture back once the mouse moves over the table surface or, for the toolbar and the
// action buttons, over the bottom bar; moving from one button straight to another leaves both
// in hover until then. Pictures load only on a change of look.
void AnNiu_MouseMove(TableContext& ctx, int index);
void Operation_MouseMove(TableContext& ctx, int index);
void Img_3_MouseMove(TableContext& ctx, int index);
// Every button of the table back to its normal look, the ones of the surface's hooks included.
void Pic1_MouseMove(TableContext& ctx);
// The toolbar and the action buttons back to their normal look.
void imgDilan_MouseMove(TableContext& ctx);

// The start button's picture entry of the moment: "start" until the first click and the first
// finished hand at this table, "continue" after; hover is the entry after it.
int StartButtonEntry(const ClientState& state);

} // namespace corvana
