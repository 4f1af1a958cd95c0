/*
 * Connects the other-exit notice's two choices to OtherExitChoices, and the title bar's close
 * request to the exit window's toggle, each through the fault trap.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireExit(ClientAssembly& app) {
    ExitConfirmation& exit = app.exitConfirmation;
    OtherExitNotice& notice = app.otherExit;
    OtherExitChoices& choices = app.otherExitChoices;
    app.trap.Connect(
        &notice, &OtherExitNotice::ReturnToLobby, &choices, [&choices] { choices.ReturnToLobby(); },
        "notice return to lobby");
    app.trap.Connect(
        &notice, &OtherExitNotice::LookAtTable, &choices, [&choices] { choices.LookAtTable(); },
        "notice look at table");

    TitleBar& bar = app.titleBar;
    app.trap.Connect(
        &bar, &TitleBar::ExitRequested, &exit, [&exit] { exit.Toggle(); }, "title close");
}

} // namespace corvana
