/*
 * Keeps an ordered list of named reset steps. Add rejects empty steps and repeated names,
 * RunAtLeave runs every step, and RunAtLogin runs only the LeaveAndLogin ones, each through the
 * fault trap.
 */
#include "table/session_resets.h"

#include "platform/fault_trap.h"

#include <algorithm>
#include <stdexcept>

namespace corvana {

void SessionResets::Add(std::string name, ResetWhen when, std::function<void()> step) {
    if (!step)
        throw std::logic_error("session reset without a step: " + name);
    // A linear scan over the names already added, so a second Add with the same name throws before
    // anything is stored.
    const bool known =
        std::ranges::any_of(resets_, [&name](const Reset& reset) { return reset.name == name; });
    if (known)
        throw std::logic_error("session reset added twice: " + name);
    resets_.push_back({std::move(name), when, std::move(step)});
}

void SessionResets::RunAtLeave() const {
    for (const Reset& reset : resets_)
        Run(reset);
}

void SessionResets::RunAtLogin() const {
    for (const Reset& reset : resets_)
        if (reset.when == ResetWhen::LeaveAndLogin)
            Run(reset);
}

void SessionResets::Run(const Reset& reset) const {
    trap_.Run(reset.name.c_str(), reset.step);
}

} // namespace corvana
