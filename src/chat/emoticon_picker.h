#pragma once

#include "platform/hooks.h"
#include "table/side_windows.h"

#include <QString>

class QWidget;

namespace corvana {

struct ClientState;
class FaultTrap;
class MainForm;
class MonotonicClock;
class TimerDriver;
class frmBiaoqing;

// What the picker needs from the chat that it does not own.
struct EmoticonPickerSteps : HookGroup {
    using HookGroup::HookGroup;

    // A line for the system messages (the ticker and the chat history); the callee may cut it.
    Required<void(QString& text)> AddSysMsg{*this, "EmoticonPickerSteps::AddSysMsg"};
};

// The emoticon button of the table and its picker window: opening and closing the picker
// above the prize bar, and sending the emoticon clicked. A send costs coins, so it is refused
// below 1000 coins, and it is accepted at most once every 7 seconds; an accepted one shows at
// once on the own seat's emoticon spot. The picker is created on first use and then only hidden.
class EmoticonPicker {
public:
    static constexpr quint64 kLeastCoins = 1000;
    static constexpr qint64 kClickGapMs = 7000;

    // Without a driver the picker's animations run on Qt's event loop. The steps join hooks.
    EmoticonPicker(ClientState& state, MainForm& form, SideWindowRegistry& sideWindows,
                   const MonotonicClock& clock, FaultTrap& trap, HookCheck& hooks,
                   TimerDriver* timers = nullptr);

    EmoticonPickerSteps& Steps() { return steps_; }
    const EmoticonPickerSteps& Steps() const { return steps_; }

    frmBiaoqing& Picker();
    // Null before the picker's first use.
    QWidget* PickerIfCreated() const;

    // The emoticon button: opens the picker on page 1, or hides it when it is shown.
    void imgword1_Click();
    void imgword1_MouseMove();
    // Sends the emoticon of cell index on the page shown.
    void ucAni_DBQ_Click(int index);

private:
    void PlaceAboveThePrizeBar(frmBiaoqing& picker) const;
    // Starts the 7-second gap when it has passed; false while it has not.
    bool TakeClickGap();

    ClientState& state_;
    MainForm& form_;
    SideWindowRegistry& sideWindows_;
    const MonotonicClock& clock_;
    FaultTrap& trap_;
    TimerDriver* timers_;
    EmoticonPickerSteps steps_;
    UnloadableWindow<frmBiaoqing> picker_;
};

} // namespace corvana
