#pragma once

#include "settings/forms/vos_set_form.h"
#include "table/side_windows.h"

namespace corvana {

struct ClientState;
class FaultTrap;
class MainForm;
class SoundPlayer;

// The sound settings at work. Every switch takes effect when it is clicked: the music starts
// (looped, at full volume) or stops, the effects and the voices are let through or held back,
// the table turns blue or green (on the full-size layout only). Confirm keeps what was
// switched; cancel switches back every option switched an odd number of times since the window
// was last closed. Nothing is stored. The window is created on first use and then only hidden,
// unless the table unloads it; its clicks and hover moves run through the fault trap.
class SoundSettings {
public:
    SoundSettings(ClientState& state, MainForm& form, SoundPlayer& sound,
                  SideWindowRegistry& windows, FaultTrap& trap);

    // The toolbar's settings button: hides the window when shown, else shows it with its right
    // edge on the table's and its bottom 1700 twips (times the layout scale) above the table's.
    void Toggle();
    // The window, created and showing the switches as they stand when it did not exist.
    VosSetForm& Window();
    VosSetForm* WindowIfCreated() const { return window_.data(); }

    // A click on switch index (0 music, 1 effects, 2 voices and prompts, 3 table colour).
    void Command2_Click(int index);
    // A click on confirm (0) or cancel (1).
    void Command1_Click(int index);

private:
    // Switches option index and shows its new state, in the look under the pointer when hover.
    void SwitchOption(int index, bool hover);

    ClientState& state_;
    MainForm& form_;
    SoundPlayer& sound_;
    FaultTrap& trap_;
    UnloadableWindow<VosSetForm> window_;
};

} // namespace corvana
