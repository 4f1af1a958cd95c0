/*
 * Wires the prize features. The prize context gets its random draw and its score sheet step, the
 * pump gets its pool and own-prize steps, and the notice steps get the jackpot. The prize bar is
 * laid out by initPrizeUI both at startup and by the reset that runs at leave and at login. The
 * recharge buttons and the prize ranking are wired last.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/jackpot.h"
#include "shop/own_prize.h"
#include "shop/prize_bar.h"
#include "shop/prize_ranking_panel.h"
#include "shop/recharge_buttons.h"

#include <random>

namespace corvana {
namespace {

// The purchase panel's recharge buttons open the payment pages; the pointer on the panel makes
// them clickable again.
void WireRechargeButtons(ClientAssembly& app) {
    MainForm& form = app.form;
    ControlArray<ImageControl>& buttons = form.img_chzhi;
    // Only entries 1 and 2 of the button array get a click and a hover.
    for (int index : {1, 2}) {
        app.trap.Connect(
            &buttons[index].Mouse(), &MouseEvents::Click, &form,
            [&buttons, index, &pages = app.webPages] { img_chzhi_Click(buttons, index, pages); },
            "recharge button");
        app.trap.Connect(
            &buttons[index].Mouse(), &MouseEvents::MouseMove, &form,
            [&buttons, index] { img_chzhi_MouseMove(buttons, index); }, "recharge button hover");
    }
    // Tracking lets a move over the panel with no button held give the recharge buttons their
    // normal look back.
    form.Pic_buy.setMouseTracking(true);
    app.trap.Connect(
        &form.Pic_buy.Mouse(), &MouseEvents::MouseMove, &form,
        [&buttons] { ResetRechargeButtons(buttons); }, "purchase panel hover");
}

// The ranking button opens and closes the prize ranking; the server's records fill it.
void WirePrizeRanking(ClientAssembly& app) {
    MainForm& form = app.form;
    ClientState& state = app.state;
    ImageControl& button = form.bt_prizesort;
    app.trap.Connect(
        &button.Mouse(), &MouseEvents::Click, &form,
        [&form, &state] { bt_prizesort_Click(form, state); }, "prize ranking button");
    app.trap.Connect(
        &button.Mouse(), &MouseEvents::MouseMove, &form, [&form] { bt_prizesort_MouseMove(form); },
        "prize ranking button hover");
    // A hover on the bare table surface also resets the ranking button.
    app.table.surfaceHoverResets.Add([&form] { ResetPrizeRankingButton(form); });
    app.dispatcher.Route(MessageHandler::PrizeRanking, [&form, &state](const GamePacket& Msg) {
        GetPrizeSort(form, state, Msg);
    });
}

} // namespace

void WirePrize(ClientAssembly& app) {
    PrizeContext& prize = app.prize;
    // Each call draws a double in [0, 1) from the assembly's one generator, which is captured by
    // reference, so every draw continues the same sequence.
    prize.steps.uniform = [&random = app.random] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(random);
    };
    RecordsWindows& records = app.records;
    prize.steps.showScoreSheet = [&records] { records.ShowScore(); };

    MainForm& form = app.form;
    ClientState& state = app.state;
    // The same layout runs for the reset and for the startup step.
    app.resets.Add("prize bar", ResetWhen::LeaveAndLogin,
                   [&form, &state] { initPrizeUI(form, state); });
    app.startup.initPrizeUI = [&form, &state] { initPrizeUI(form, state); };
    PumpSteps& steps = app.pump.Steps();
    steps.ShowPrizePool = [&prize] { ShowPrizePool(prize); };
    steps.RollMyPrize = [&prize] { RollMyPrize(prize); };
    // The notice routes captured the notice steps by reference, so the jackpot step filled here is
    // the one they call.
    app.noticeSteps.jackpot = [&prize](double value) { ApplyJackpot(prize, value); };
    WireRechargeButtons(app);
    WirePrizeRanking(app);
}

} // namespace corvana
