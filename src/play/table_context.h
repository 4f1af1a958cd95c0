#pragma once

#include "play/table_places.h"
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
// lobby, the sound output and the waits. The composition root builds one; tests build theirs.
struct TableContext {
    ClientState& state;
    MainForm& form;
    OtherExitNotice& otherExit;
    LobbyLink& lobby;
    SoundPlayer& sound;
    WaitService& waits;
    ChuPai* chuPai = nullptr;         // the illegal-play notice, when the program has one
    SideWindowRegistry sideWindows{}; // the side windows the program has, by name
};

LayoutScale ScaleOf(const ClientState& state);

} // namespace corvana
