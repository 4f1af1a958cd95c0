#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// The stake information panel: a parchment board explaining the stake and the prize draws, its
// top right corner left free for the close button.
QImage PaintStakeInformation(const PictureSpec& desc);

} // namespace corvana::resgen
