#pragma once

#include <QColor>
#include <QImage>

namespace corvana {

// The speech bubbles have four display seats: 0 the player at the bottom, 1 left, 2 top, 3 right.
inline constexpr int kSpeakBoxSeats = 4;

// The background of every bubble picture, which the window's shape leaves out.
inline const QColor kSpeakBoxKey(255, 0, 255);

// The bubble picture of a display seat (0 to 3): a light rounded box with a dark outline and a
// tail towards the seat, on the key colour. Seat 0 is 174 by 92 pixels, seat 1 198 by 92,
// seats 2 and 3 208 by 104.
QImage SpeakBoxArt(int seat);

} // namespace corvana
