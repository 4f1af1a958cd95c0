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
    // The windows the title strip puts away, beside those their own features add.
    bar.hideOnMinimise.Add([&chuPai = app.chuPai] { chuPai.hide(); });
    bar.hideOnMinimise.Add([&otherExit = app.otherExit] { otherExit.Hide(); });
    for (SideWindowId id : {SideWindowId::frmExit, SideWindowId::frmBiaoqing, SideWindowId::Hero,
                            SideWindowId::Information, SideWindowId::Score, SideWindowId::Talk})
        bar.hideOnMinimise.Add([&windows, id] { windows.Hide(id); });
    for (SideWindowId id : {SideWindowId::Talk, SideWindowId::Score, SideWindowId::Hero})
        bar.hideOnDrag.Add([&windows, id] { windows.Hide(id); });
    bar.afterDrag.Add([&exit] {
        frmExit* window = exit.WindowIfCreated();
        if (window && window->isVisible())
            window->CentreOverOwner();
    });
}

} // namespace corvana
