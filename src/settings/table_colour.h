#pragma once

namespace corvana {

class MainForm;

// Paints the table surface with the whole blue or green background, as it is, at its top-left
// corner, and sends the surface to the back of the window.
void PaintTableColour(MainForm& form, bool blue);

} // namespace corvana
