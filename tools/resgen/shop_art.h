#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

// The membership offer panel of level desc.index + 1.
QImage PaintMembershipPanel(const PictureSpec& desc);

} // namespace corvana::resgen
