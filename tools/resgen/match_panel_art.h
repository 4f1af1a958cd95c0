#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// The backgrounds of the two tournament panels: index 0 the match list with its detail card,
// index 1 the ranking. The controls laid over them leave the spaces these pictures frame.
QImage PaintMatchPanel(const PictureSpec& desc);
// The card a match-list row opens into: the row's own band on top, a paper field below.
QImage PaintMatchCard(const PictureSpec& desc);

} // namespace corvana::resgen
