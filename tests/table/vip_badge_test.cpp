/*
 * Checks that only VIP levels 1 to 6 give a badge picture, probing both ends and the level just
 * past each.
 */
#include "table/vip_badge.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(VipBadge, OnlyLevelsOneToSixHaveABadge) {
    EXPECT_EQ(VipBadgePicture(0), std::nullopt);
    EXPECT_EQ(VipBadgePicture(1), 910);
    EXPECT_EQ(VipBadgePicture(6), 930);
    EXPECT_EQ(VipBadgePicture(7), std::nullopt);
}

} // namespace
} // namespace corvana
