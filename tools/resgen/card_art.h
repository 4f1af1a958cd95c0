#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// Playing cards at both sizes, the jokers and the back.
QImage PaintCard(const PictureSpec& desc);

} // namespace corvana::resgen
