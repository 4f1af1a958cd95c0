/*
 * Picks a ready-picture index from a coin count and a name colour from a membership level.
 */
#include "seat_marks.h"

#include <array>

namespace corvana {
namespace {

constexpr std::array<QRgb, 7> kNameColours{
    qRgb(128, 255, 255), qRgb(112, 245, 137), qRgb(2, 101, 237), qRgb(255, 255, 0),
    qRgb(235, 36, 36),   qRgb(181, 46, 238),  qRgb(255, 132, 0),
};

constexpr int kTopVip = 6;

} // namespace

// Each bound belongs to the next index: 20000 gives 1 and 60000 gives 2.
int ReadyPicIndexOf(quint64 coins) {
    if (coins < 20000)
        return 0;
    return coins < 60000 ? 1 : 2;
}

std::optional<QColor> NameColourOf(int vip) {
    if (vip < 0 || vip > kTopVip)
        return std::nullopt;
    return QColor(kNameColours[static_cast<size_t>(vip)]);
}

} // namespace corvana
