#pragma once

namespace corvana {

struct TableContext;

// Connects the table window's deal timer and calling buttons to their handlers.
void ConnectHandEvents(TableContext& ctx);

} // namespace corvana
