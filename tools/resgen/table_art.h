#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintBubble(const PictureSpec& desc);
QImage PaintCardStack(const PictureSpec& desc);
QImage PaintSeatHand(const PictureSpec& desc);
QImage PaintTableIcon(const PictureSpec& desc);
QImage PaintStakeItem(const PictureSpec& desc);

// How many cards a seat's face-down fan shows.
int SeatHandCount(int id);

} // namespace corvana::resgen
