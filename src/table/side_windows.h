#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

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
    frmOtherExit,
    ChuPai,
    // The speech bubbles: any number of windows, unloaded together by their owner.
    speakbox,
    // Panels on the table surface: the match list and the ranking, the item purchase, the
    // stake information and the prize ranking.
    Pic_matchDetail,
    Pic_sortDetail,
    Pic_buy,
    Pic_chipinfo,
    Pic_prizesort,
};
inline constexpr int kSideWindowIds = static_cast<int>(SideWindowId::Pic_prizesort) + 1;

// Everything the table does to its side windows as a whole.
enum class SideWindowAction {
    Escape,          // Esc on the table surface
    SurfaceBossKey,  // F1 on the table surface
    ChatBossKey,     // F1 in the chat box
    TickerBossKey,   // F1 on a ticker line
    ClockAway,       // the turn clock's away mode
    TitleMinimise,   // the title strip's minimise button
    ToolbarMinimise, // the toolbar's minimise button
    DragStart,       // a drag of the title strip begins
    DragEnd,         // a drag of the title strip ended
    SurfaceClick,    // a click on the table surface
    SurfacePress,    // a press on the table surface
    Leave,           // the table is left
};
inline constexpr int kSideWindowActions = static_cast<int>(SideWindowAction::Leave) + 1;

// What one action does with one window. Hiding keeps the window, unloading destroys it (a
// window its owner keeps for the whole program is hidden instead); HideAndStop hides a shown
// window and ends the action there; Recentre puts a shown window back over the main window.
enum class Treatment : std::uint8_t { Keep, Hide, Unload, HideAndStop, Recentre };

struct ActionStep {
    Treatment treatment = Treatment::Keep;
    int order = 0; // among the windows the action reaches, lower first
};

// A window's row: what each action does with it and when.
using SideWindowRole = std::array<ActionStep, kSideWindowActions>;
const SideWindowRole& RoleOf(SideWindowId id);

// Where the table's handlers find the side windows. Each window joins when it is made (its
// owner's constructor or creation function), and the registry forgets it when it is unloaded or
// destroyed, so a window that its owner makes again joins again. A window that has not joined is
// one the program has not made (yet) and is passed over. Every action over the side windows
// reads the windows' roles here, so a window that joins is reached by all of them.
class SideWindowRegistry {
public:
    // Unloaded windows are destroyed through trap, once no handler runs.
    explicit SideWindowRegistry(FaultTrap& trap) : trap_(trap) {}

    // A window its owner keeps as a member: unloading only hides it. recentre: how the window
    // goes back over the main window, for the actions that re-centre. A window its owner makes
    // on demand joins through its UnloadableWindow instead.
    void Join(SideWindowId id, QWidget& window, std::function<void()> recentre = {});
    // The speech bubbles join as one: unloadAll destroys every bubble there is.
    void JoinSpeakBoxes(std::function<void()> unloadAll);

    // The window while it is joined (null for the speech bubbles, which are many).
    QWidget* Find(SideWindowId id) const;
    bool IsJoined(SideWindowId id) const;
    // The window exists and is shown.
    bool IsShown(SideWindowId id) const;
    // Hides the window when it exists and is shown.
    void Hide(SideWindowId id) const;
    // Hides the window when it exists. One made on demand is forgotten at once, so its owner
    // makes a new one at its next use, and destroyed once no handler runs any more.
    void Unload(SideWindowId id);

    // The action's steps over the joined windows in the action's order. True when a window's
    // HideAndStop ended it.
    bool Run(SideWindowAction action);

private:
    template <class Window> friend class UnloadableWindow;

    struct Entry {
        QPointer<QWidget> window;
        bool unloadable = false;
        std::function<void()> recentre;
        std::function<void()> unloadAll;
    };
    // unloadable: the registry destroys the window when it unloads it.
    void JoinAs(SideWindowId id, QWidget& window, bool unloadable, std::function<void()> recentre);
    // True when the step ends the action.
    bool Apply(SideWindowId id, Treatment treatment);

    FaultTrap& trap_;
    std::array<Entry, kSideWindowIds> entries_;
};

// An owner's hold on a window it makes on demand and that the registry may unload. The owner
// asks through it for its window, and a window the registry has unloaded is not handed out from
// that moment on, although it is destroyed only once no handler runs: a handler that opens the
// window again while the one that unloaded it waits makes a new window and never shows the one
// on its way out.
template <class Window> class UnloadableWindow {
public:
    UnloadableWindow(SideWindowRegistry& registry, SideWindowId id)
        : registry_(registry), id_(id) {}
    UnloadableWindow(const UnloadableWindow&) = delete;
    UnloadableWindow& operator=(const UnloadableWindow&) = delete;

    // The window, null before it is made and from its unloading on.
    Window* data() const {
        Window* window = window_.data();
        return window && registry_.Find(id_) == window ? window : nullptr;
    }
    explicit operator bool() const { return data() != nullptr; }
    Window* operator->() const { return data(); }
    Window& operator*() const { return *data(); }

    // Takes the window just made and joins it; recentre as for SideWindowRegistry::Join.
    Window& Join(Window* window, std::function<void()> recentre = {}) {
        window_ = window;
        registry_.JoinAs(id_, *window, true, std::move(recentre));
        return *window;
    }
    // Unloads the window when there is one.
    void Unload() {
        if (data())
            registry_.Unload(id_);
    }

private:
    SideWindowRegistry& registry_;
    const SideWindowId id_;
    QPointer<Window> window_;
};

} // namespace corvana
