#pragma once

#include <QColor>
#include <QtGlobal>
#include <optional>

namespace corvana {

// The ready-mark picture a player's coins choose: 0 below 20000, 1 below 60000, else 2.
int ReadyPicIndexOf(quint64 coins);

// The colour of a seat's name for membership badge level 0 to 6; other levels keep the colour
// the label has.
std::optional<QColor> NameColourOf(int vip);

} // namespace corvana
