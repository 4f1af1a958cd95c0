/*
 * Collects the names of required hooks that are still unfilled. Each group registers with its
 * check when it is built and leaves when it is destroyed, and the check gathers every group's
 * empty names into one error.
 */
#include "platform/hooks.h"

#include <stdexcept>

namespace corvana {

std::vector<std::string> HookCheck::EmptyRequired() const {
    std::vector<std::string> names;
    for (const HookGroup* group : groups_)
        for (std::string& name : group->EmptyRequired())
            names.push_back(std::move(name));
    return names;
}

void HookCheck::FailOnEmpty(const char* when) const {
    const std::vector<std::string> names = EmptyRequired();
    if (names.empty())
        return;
    std::string message = std::string("required hooks left empty ") + when + ":";
    for (const std::string& name : names)
        message += "\n  " + name;
    throw std::logic_error(message);
}

HookGroup::HookGroup(HookCheck& check) : check_(check) {
    check_.groups_.push_back(this);
}

HookGroup::~HookGroup() {
    // Leaving on destruction keeps the check from visiting a group that no longer exists.
    std::erase(check_.groups_, this);
}

std::vector<std::string> HookGroup::EmptyRequired() const {
    std::vector<std::string> names;
    for (const RequiredHookBase* hook : required_)
        if (!hook->Filled())
            names.emplace_back(hook->Name());
    return names;
}

} // namespace corvana
