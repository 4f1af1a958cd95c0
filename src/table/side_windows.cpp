/*
 * Keeps one entry per SideWindowId, indexed by the enum's value. Run reads the action's column
 * from RoleOf, collects the windows whose step is not Keep, stable-sorts them by order and applies
 * each step until a HideAndStop hides something. Unload hides the window. For an entry joined as
 * unloadable it also clears the entry and hands the window to the fault trap to be destroyed
 * later.
 */
#include "table/side_windows.h"

#include "platform/fault_trap.h"

#include <algorithm>
#include <vector>

namespace corvana {

namespace {

size_t Slot(SideWindowId id) {
    return static_cast<size_t>(id);
}

} // namespace

void SideWindowRegistry::Join(SideWindowId id, QWidget& window, std::function<void()> recentre) {
    JoinAs(id, window, false, std::move(recentre));
}

void SideWindowRegistry::JoinAs(SideWindowId id, QWidget& window, bool unloadable,
                                std::function<void()> recentre) {
    Entry& entry = entries_[Slot(id)];
    entry.window = &window;
    entry.unloadable = unloadable;
    entry.recentre = std::move(recentre);
}

void SideWindowRegistry::JoinSpeakBoxes(std::function<void()> unloadAll) {
    entries_[Slot(SideWindowId::speakbox)].unloadAll = std::move(unloadAll);
}

QWidget* SideWindowRegistry::Find(SideWindowId id) const {
    return entries_[Slot(id)].window.data();
}

bool SideWindowRegistry::IsJoined(SideWindowId id) const {
    const Entry& entry = entries_[Slot(id)];
    // The speech bubbles count as joined through unloadAll alone, with no window of their own.
    return entry.window || entry.unloadAll;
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
void SideWindowRegistry::Unload(SideWindowId id) {
    Entry& entry = entries_[Slot(id)];
    // Runs before the window check, since the speech-bubble entry has only this callback and no
    // window.
    if (entry.unloadAll)
        entry.unloadAll();
    QWidget* window = entry.window.data();
    if (!window)
        return;
    window->hide();
    if (!entry.unloadable)
        return;
    // Cleared before destruction is scheduled, so Find returns null at once and
    // UnloadableWindow::data stops handing the window out.
    entry = {};
    trap_.DestroyAfterEntries(window);
}

bool SideWindowRegistry::Apply(SideWindowId id, Treatment treatment) {
    switch (treatment) {
    case Treatment::Keep:
        return false;
    case Treatment::Hide:
        Hide(id);
        return false;
    case Treatment::Unload:
        Unload(id);
        return false;
    case Treatment::HideAndStop:
        if (!IsShown(id))
            return false;
        Hide(id);
        return true;
    case Treatment::Recentre:
        if (IsShown(id) && entries_[Slot(id)].recentre)
            entries_[Slot(id)].recentre();
        return false;
    }
    return false;
}

bool SideWindowRegistry::Run(SideWindowAction action) {
    const auto column = static_cast<size_t>(action);
    std::vector<SideWindowId> reached;
    for (int slot = 0; slot < kSideWindowIds; ++slot) {
        const auto id = static_cast<SideWindowId>(slot);
        if (RoleOf(id)[column].treatment != Treatment::Keep)
            reached.push_back(id);
    }
    // Stable, so equal order numbers keep the enum's order. In Escape, a shown Pic_buy (order 3)
    // ends the action before frmExit (order 6) is reached.
    std::ranges::stable_sort(reached, {},
                             [column](SideWindowId id) { return RoleOf(id)[column].order; });
    // A step may run other code (a bubble's unloading), so each window is looked up as it
    // comes.
    for (SideWindowId id : reached)
        if (Apply(id, RoleOf(id)[column].treatment))
            return true;
    return false;
}

} // namespace corvana
