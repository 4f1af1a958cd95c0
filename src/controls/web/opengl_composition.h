#pragma once

class QWidget;

namespace corvana {

// Makes topLevel's native window ready for a widget composed with OpenGL (the browser's view)
// without drawing it with OpenGL before such a widget comes. Once a top-level is on the screen,
// Qt 6.4 makes its native window anew when the first such widget joins it, mapped in the normal
// state: a table the player had put away came back with the first advert page. A native window
// made while such a widget is inside gets the OpenGL surface and an OpenGL backing store from
// birth, but then draws every frame through OpenGL, which costs the start a tenth of a second and
// more. So this makes the native window now, with a stand-in OpenGL widget inside, then takes the
// stand-in out and lets Qt take up the same native window and backing store again at the next
// show, which draws the plain way until the browser's view joins and the same window composes
// it. Does nothing for a top-level whose native window is already made (or prepared), or where
// the window system does not compose with OpenGL.
void PrepareOpenGLComposition(QWidget& topLevel);

} // namespace corvana
