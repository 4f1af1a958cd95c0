#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// The purchase panel's board: a cigarette pack and the title at the top left, a dark field
// behind the count box with its minus and plus buttons, and at the bottom the hint that only a
// winner who staked a cigarette may draw prizes. The totals lines, the buy button and the two
// recharge buttons lie on the plain board between.
QImage PaintPurchasePanel(const PictureSpec& desc);

} // namespace corvana::resgen
