#pragma once

#include <functional>
#include <utility>

namespace corvana {

// Runs a hook another part of the program may have filled; an empty hook is a step the
// program does not have.
template <typename... Params, typename... Args>
void RunIf(const std::function<void(Params...)>& step, Args&&... args) {
    if (step)
        step(std::forward<Args>(args)...);
}

} // namespace corvana
