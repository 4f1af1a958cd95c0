#pragma once

#include <QPixmap>

namespace corvana {

// The pictures of the window frame, drawn by the program: they belong to the window's design,
// not to the numbered resources.

// 46 by 220 pixels: corners of 8 by 20 (top) and 8 by 8 (bottom), edges between them.
QPixmap SkinArt();

enum class TitleButtonKind { Close, Minimise };
enum class TitleButtonLook { Normal, Hover, Pressed };

// 16 by 16 pixels.
QPixmap TitleButtonArt(TitleButtonKind kind, TitleButtonLook look);

// The program's icon, 32 by 32 pixels.
QPixmap ProgramIconArt();

} // namespace corvana
