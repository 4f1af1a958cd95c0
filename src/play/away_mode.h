#pragma once

#include <QtGlobal>

namespace corvana {

struct TableContext;

// Away mode from the clock: the side windows go, and the main window and the lobby are
// minimised. The clock's step has set the flags already.
void PutTableAway(TableContext& ctx);

// The toolbar's minimise button: the main window is minimised and the side windows hidden; the
// player card stays as it is.
void MinimiseTable(TableContext& ctx);

// The boss key F1. On the table surface and in the chat box it puts the client in away mode,
// as the clock does after too many turns it played; on a ticker line it only hides the table
// and takes the turn seconds to 0. The three do not put away the same windows.
void Pic1_KeyDown(TableContext& ctx, qint16 keyCode);
void Chat_KeyDown(TableContext& ctx, qint16 keyCode);
void Sysmsg_KeyDown(TableContext& ctx, qint16 keyCode);

} // namespace corvana
