#pragma once

namespace corvana {

struct TableContext;

// Connects the table window's deal timer and calling buttons, and the notice window's cancel
// button, to their handlers.
void ConnectHandEvents(TableContext& ctx);

} // namespace corvana
