/*
 * Connects the table window's toolbar buttons, the table surface's click and its Escape key to
 * their handlers. FillStartSteps gives the start button's steps their actions, and WireButtons
 * then connects each toolbar button's click and hover through the fault trap. Every action
 * captures members of the client assembly by reference, so the assembly must outlive these
 * connections.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "chat/chat_strip.h"
#include "controls/kit/key_events.h"
#include "play/away_mode.h"
#include "play/button_hover.h"
#include "play/start_button.h"
#include "play/surface_click.h"
#include "session/escape_key.h"
#include "shop/user_chip.h"

#include <functional>
#include <utility>

namespace corvana {
namespace {

void FillStartSteps(ClientAssembly& app) {
    StartClickSteps& steps = app.startClick;
    // Each step forwards to the object that owns the work, so the start button's handler only
    // calls the steps it is given.
    steps.leaveTable = [&choices = app.otherExitChoices] { choices.ReturnToLobby(); };
    steps.resendStake = [&form = app.form, &state = app.state] { ResendStake(form, state); };
    steps.StopJadeNum = [&sequence = app.afterHand] { sequence.StopJadeNum(); };
}

void WireButtons(ClientAssembly& app) {
    MainForm& form = app.form;
    // The nine buttons in their order on the toolbar.
    const std::function<void()> clicks[TableState::kToolbarButtons] = {
        [&input = app.chatInput] { input.SendButton_Click(); },
        [&talk = app.talk, &form] { ToolbarTalk_Click(talk, form); },
        [&ctx = app.table, &steps = app.startClick] { StartButton_Click(ctx, steps); },
        [&settings = app.soundSettings] { settings.Toggle(); },
        [&ctx = app.table] { MinimiseTable(ctx); },
        [&records = app.records] { records.ToggleScore(); },
        [&records = app.records] { records.ToggleHero(); },
        [&rules = app.rules] { rules.Toggle(); },
        [&exit = app.exitConfirmation] { exit.Toggle(); },
    };
    TableContext& ctx = app.table;
    // The loop stops at the first index the form lacks. If buttons 0 to 6 exist, i stops at 7 and
    // only seven buttons are wired.
    for (int i = 0; i < TableState::kToolbarButtons && form.AnNiu.Exists(i); ++i) {
        ImageControl& button = form.AnNiu[i];
        // Button i runs clicks[i], so the array's order must match the buttons' order on the
        // toolbar.
        app.trap.Connect(&button.Mouse(), &MouseEvents::Click, &form, clicks[i], "toolbar");
        // With tracking on, Qt reports mouse moves even when no mouse button is held, which the
        // hover handler needs.
        button.setMouseTracking(true);
        app.trap.Connect(
            &button.Mouse(), &MouseEvents::MouseMove, &form, [&ctx, i] { AnNiu_MouseMove(ctx, i); },
            "toolbar hover");
    }
}

} // namespace

void WireLaidOutToolbar(ClientAssembly& app) {
    FillStartSteps(app);
    WireButtons(app);
    MainForm& form = app.form;
    app.trap.Connect(
        &form.Pic1.Mouse(), &MouseEvents::Click, &form, [&ctx = app.table] { Pic1_Click(ctx); },
        "table click");
    app.trap.Connect(
        new KeyEvents(form.Pic1), &KeyEvents::KeyDown, &form,
        [&panels = app.table.sideWindows, &exit = app.exitConfirmation](qint16 keyCode, qint16) {
            Pic1_EscKeyDown(panels, exit, keyCode);
        },
        "table escape");
}

} // namespace corvana
