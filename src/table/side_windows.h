#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <span>

namespace corvana {

class FaultTrap;

// The side windows of the table and the panels on its surface that the table's handlers put
// out of sight.
enum class SideWindowId {
    Information,
    Talk,
    VosSet,
    frmExit,
    Hero,
    Score,
    huifu,
    rule,
    frmBiaoqing,
    exchangeFrm,
    FrmGoods,
    FrmVip,
    // Panels on the table surface: the match list and the ranking, the item purchase, the
    // stake information and the prize ranking.
    Pic_matchDetail,
    Pic_sortDetail,
    Pic_buy,
    Pic_chipinfo,
    Pic_prizesort,
};
inline constexpr int kSideWindowIds = static_cast<int>(SideWindowId::Pic_prizesort) + 1;

// One step of putting windows away: hiding keeps the window, unloading destroys it.
struct PutAwayStep {
    SideWindowId window;
    bool unload = false;
};

// Where the table's handlers find the side windows. A window's owner registers how to reach
// it without creating it (null while it does not exist); a window nobody registered is one the
// program does not have and is passed over. Unloading destroys the window, so an owner that
// lets its window be unloaded holds it in a QPointer and creates it anew on its next use.
class SideWindowRegistry {
public:
    using Finder = std::function<QWidget*()>;

    // Unloaded windows are destroyed through trap, once no handler runs.
    explicit SideWindowRegistry(FaultTrap& trap) : trap_(trap) {}

    void Register(SideWindowId id, Finder find);
    // The window exists and is shown.
    bool IsShown(SideWindowId id) const;
    // Hides the window when it exists and is shown.
    void Hide(SideWindowId id) const;
    // Hides the window when it exists and destroys it once no handler runs any more.
    void Unload(SideWindowId id) const;
    // The steps in their order.
    void PutAway(std::span<const PutAwayStep> steps) const;

    // The speech bubbles: any number of windows, unloaded together by their owner. Nothing
    // happens while nobody registered them.
    void RegisterSpeakBoxes(std::function<void()> unloadAll);
    void UnloadSpeakBoxes() const;

private:
    QWidget* Find(SideWindowId id) const;

    FaultTrap& trap_;
    std::array<Finder, kSideWindowIds> finders_;
    std::function<void()> unloadSpeakBoxes_;
};

} // namespace corvana
