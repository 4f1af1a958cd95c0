#pragma once

namespace corvana {

class MainForm;
struct ImageResTables;
struct TableState;

// First half of the table layout, run once before the window is shown: creates the seat and
// toolbar elements, places the seats, toolbar, bottom strip, membership panel, jade buttons and
// calling pictures for the layout scale in the state, and puts the seat state to its start.
void InitSeatLayout(MainForm& form, TableState& state, const ImageResTables& pictures);

} // namespace corvana
