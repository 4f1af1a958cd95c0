#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireExit(ClientAssembly& app) {
    ExitConfirmation& exit = app.exitConfirmation;
    SideWindowRegistry& windows = app.table.sideWindows;
    windows.Register(SideWindowId::frmExit, [&exit] { return exit.WindowIfCreated(); });
    // Not at the login: the login reply is handled inside the confirmation's own pauses, where
    // unloading the window would free it under the click that is still running.
    app.resets.Add("exit confirmation", ResetWhen::LeaveOnly, [&exit] { exit.Unload(); });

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
    // The windows the program has, in the order the title strip puts them away.
    bar.hideOnMinimise = {
        [&chuPai = app.chuPai] { chuPai.hide(); },
        [&windows] { windows.Hide(SideWindowId::frmExit); },
        [&windows] { windows.Hide(SideWindowId::frmBiaoqing); },
        [&otherExit = app.otherExit] { otherExit.Hide(); },
        [&windows] { windows.Hide(SideWindowId::Hero); },
        [&windows] { windows.Hide(SideWindowId::Information); },
        [&windows] { windows.Hide(SideWindowId::Score); },
        [&windows] { windows.Hide(SideWindowId::Talk); },
    };
    bar.hideOnDrag = {
        [&windows] { windows.Hide(SideWindowId::Talk); },
        [&windows] { windows.Hide(SideWindowId::Score); },
        [&windows] { windows.Hide(SideWindowId::Hero); },
    };
    bar.afterDrag = {[&exit] {
        frmExit* window = exit.WindowIfCreated();
        if (window && window->isVisible())
            window->CentreOverOwner();
    }};
}

} // namespace corvana
