#include "table/side_windows.h"

#include "platform/fault_trap.h"

namespace corvana {

void SideWindowRegistry::Register(SideWindowId id, Finder find) {
    finders_[static_cast<size_t>(id)] = std::move(find);
}

QWidget* SideWindowRegistry::Find(SideWindowId id) const {
    const Finder& find = finders_[static_cast<size_t>(id)];
    return find ? find() : nullptr;
}

bool SideWindowRegistry::IsShown(SideWindowId id) const {
    const QWidget* window = Find(id);
    return window && window->isVisible();
}

void SideWindowRegistry::Hide(SideWindowId id) const {
    QWidget* window = Find(id);
    if (window && window->isVisible())
        window->hide();
}

// The window may be the one whose event is being handled, under a wait that ran this unload.
void SideWindowRegistry::Unload(SideWindowId id) const {
    QWidget* window = Find(id);
    if (!window)
        return;
    window->hide();
    trap_.DestroyAfterEntries(window);
}

void SideWindowRegistry::PutAway(std::span<const PutAwayStep> steps) const {
    for (const PutAwayStep& step : steps) {
        if (step.unload)
            Unload(step.window);
        else
            Hide(step.window);
    }
}

void SideWindowRegistry::RegisterSpeakBoxes(std::function<void()> unloadAll) {
    unloadSpeakBoxes_ = std::move(unloadAll);
}

void SideWindowRegistry::UnloadSpeakBoxes() const {
    if (unloadSpeakBoxes_)
        unloadSpeakBoxes_();
}

} // namespace corvana
