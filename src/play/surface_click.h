#pragma once

namespace corvana {

struct TableContext;

// A click on the table surface closes the side windows that are open, the prize-ranking and
// stake panels and the membership pictures.
void Pic1_Click(TableContext& ctx);

} // namespace corvana
