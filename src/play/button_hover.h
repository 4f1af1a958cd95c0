#pragma once

namespace corvana {

struct TableContext;

// Hover pictures of the action buttons and the calling buttons. A button takes its hover
// picture when the mouse first moves over it (a hint button showing its disabled look keeps
// that look) and gets its normal picture back once the mouse moves over the table surface or,
// for the action buttons, over the bottom bar; moving from one button straight to another
// leaves both in hover until then. The resets here cover these two button rows.
void Operation_MouseMove(TableContext& ctx, int index);
void Img_3_MouseMove(TableContext& ctx, int index);
void Pic1_MouseMove(TableContext& ctx);
void imgDilan_MouseMove(TableContext& ctx);

} // namespace corvana
