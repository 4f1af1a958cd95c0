#pragma once

#include <functional>

namespace corvana {

// What the goods messages ask of the goods window once the owned goods have changed; an empty
// step does nothing.
struct GoodsSteps {
    std::function<void()> goodsChanged; // redraw the window's current page
};

} // namespace corvana
