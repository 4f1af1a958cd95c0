#pragma once

#include "cards/hand/table_places.h"

namespace corvana {

struct ClientState;
class MainForm;
class frmOtherExit;
class LobbyLink;
class SoundPlayer;

// What the table handlers work on: the shared state, the table window, the notice window, the lobby
// and the sound output. The composition root builds one; tests build theirs.
struct TableContext {
    ClientState& state;
    MainForm& form;
    frmOtherExit& otherExit;
    LobbyLink& lobby;
    SoundPlayer& sound;
};

LayoutScale ScaleOf(const ClientState& state);

} // namespace corvana
