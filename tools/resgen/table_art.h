#pragma once

#include "picture_table.h"

#include <QImage>

namespace corvana::resgen {

QImage PaintBubble(const PictureSpec& spec);
QImage PaintCardStack(const PictureSpec& spec);
QImage PaintSeatHand(const PictureSpec& spec);
QImage PaintTableIcon(const PictureSpec& spec);
QImage PaintStakeItem(const PictureSpec& spec);

// How many cards a seat's face-down fan shows.
int SeatHandCount(int id);

} // namespace corvana::resgen
