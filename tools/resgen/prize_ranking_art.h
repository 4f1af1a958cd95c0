#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// The prize ranking's panel: a wooden board with its title, and the heads of the six columns
// over the sunken field the client paints the wins into, each head centred on its column.
QImage PaintPrizeRanking(const PictureSpec& desc);

} // namespace corvana::resgen
