#pragma once

#include "platform/hooks.h"

namespace corvana {

// What the goods messages ask of the goods window once the owned goods have changed.
struct GoodsSteps : HookGroup {
    using HookGroup::HookGroup;

    // Redraw the window's current page.
    Required<void()> goodsChanged{*this, "GoodsSteps::goodsChanged"};
};

} // namespace corvana
