#pragma once

#include "picture_table.h"

#include <QImage>
#include <QString>

namespace corvana::resgen {

// The picture of the prize-exchange catalogue's entry desc.index: the prize itself, drawn, over
// a short caption that names it.
QImage PaintPrizeItem(const PictureSpec& desc);

// The caption under the picture of catalogue entry index (0 to 19).
QString PrizeItemCaption(int index);

} // namespace corvana::resgen
