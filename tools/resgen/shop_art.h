#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintPrizeItem(const PictureSpec& spec);
QImage PaintMembershipPanel(const PictureSpec& spec);

} // namespace corvana::resgen
