#pragma once

#include <functional>

namespace corvana {

// Runs a hook another part of the program may have filled; an empty hook is a step the
// program does not have.
inline void RunIf(const std::function<void()>& step) {
    if (step)
        step();
}

} // namespace corvana
