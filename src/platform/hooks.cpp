#include "platform/hooks.h"

#include <stdexcept>

namespace corvana {

std::vector<std::string> HookGroup::EmptyRequired() const {
    std::vector<std::string> names;
    for (const RequiredHookBase* hook : required_)
        if (!hook->Filled())
            names.emplace_back(hook->Name());
    return names;
}

std::vector<std::string> EmptyRequiredHooks(const std::vector<const HookGroup*>& groups) {
    std::vector<std::string> names;
    for (const HookGroup* group : groups)
        for (std::string& name : group->EmptyRequired())
            names.push_back(std::move(name));
    return names;
}

void FailOnEmptyHooks(const std::vector<std::string>& names, const char* when) {
    if (names.empty())
        return;
    std::string message = std::string("required hooks left empty ") + when + ":";
    for (const std::string& name : names)
        message += "\n  " + name;
    throw std::logic_error(message);
}

} // namespace corvana
