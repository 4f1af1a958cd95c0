#pragma once

namespace corvana {

class MainForm;

// Paints the frame of the framed layout on the window's own surface (kept until painted over)
// from the Skin picture, stretched to the window's size, and lays out the title strip: icon,
// caption, minimise and close buttons and the drag area between them.
void DrawFormSkin(MainForm& form);

} // namespace corvana
