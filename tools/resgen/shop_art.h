#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintPrizeItem(const PictureSpec& desc);
QImage PaintMembershipPanel(const PictureSpec& desc);

} // namespace corvana::resgen
