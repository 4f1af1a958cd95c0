#pragma once

#include <optional>

namespace corvana {

// The first of the four badge pictures of membership levels 1 to 6; nothing for the others. The
// seats and the membership panel show them.
std::optional<int> VipBadgePicture(int vip);

} // namespace corvana
