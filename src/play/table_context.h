#pragma once

#include "platform/hooks.h"
#include "play/table_places.h"
#include "table/session_resets.h"
#include "table/side_windows.h"

namespace corvana {

struct ClientState;
class MainForm;
class OtherExitNotice;
class LobbyLink;
class SoundPlayer;
class ChuPai;
class WaitService;

// What the table handlers work on: the shared state, the table window, the notice window, the
// lobby, the sound output, the waits and the features' session resets. The composition root
// builds one.
struct TableContext {
    ClientState& state;
    MainForm& form;
    OtherExitNotice& otherExit;
    LobbyLink& lobby;
    SoundPlayer& sound;
    WaitService& waits;
    const SessionResets& resets;
    SideWindowRegistry& sideWindows; // the side windows the program has made, by name
    ChuPai* chuPai = nullptr;        // the illegal-play notice, when the program has one
    // The surface's hover resets of buttons other features own (the prize bar's panels, the
    // tournament's buttons and panels): each owner adds its own.
    Many<void()> surfaceHoverResets{"TableContext::surfaceHoverResets"};
};

LayoutScale ScaleOf(const ClientState& state);

} // namespace corvana
