#pragma once

namespace corvana {

class MainForm;
struct TableState;
struct WindowLayout;

// Sizes the window and the table surface for the chosen layout, sets the layout scale, paints
// the background, places the bars and the score captions, and in the framed layout draws the
// frame and moves the table into it. Runs once, before the seat layout.
void ApplyWindowLayout(MainForm& form, TableState& state, const WindowLayout& layout);

} // namespace corvana
