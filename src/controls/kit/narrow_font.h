#pragma once

#include <QFont>
#include <QString>

namespace corvana {

// Narrows the font's letters, keeping its face and height, until the text (its longest line)
// is narrower than width pixels, or until the letters are half their own width, below which
// they no longer read. A text that fits leaves the font as it is.
void NarrowToFit(QFont& font, const QString& text, int width);

} // namespace corvana
