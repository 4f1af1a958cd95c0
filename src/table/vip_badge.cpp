/*
 * Maps levels 1 to 6 onto 906 plus four per level: level 1 gives 910, level 6 gives 930.
 */
#include "table/vip_badge.h"

namespace corvana {
namespace {

constexpr int kTopVip = 6;
constexpr int kFirstBadgePicture = 906;
constexpr int kPicturesPerLevel = 4;

} // namespace

std::optional<int> VipBadgePicture(int vip) {
    if (vip < 1 || vip > kTopVip)
        return std::nullopt;
    return kFirstBadgePicture + kPicturesPerLevel * vip;
}

} // namespace corvana
