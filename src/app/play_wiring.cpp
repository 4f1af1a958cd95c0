#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "controls/kit/key_events.h"
#include "play/away_mode.h"
#include "play/button_hover.h"
#include "play/calling.h"
#include "play/card_input.h"
#include "play/deal.h"
#include "play/hand_resets.h"
#include "play/played.h"
#include "play/turn_clock_view.h"

namespace corvana {
namespace {

void WireCardInput(ClientAssembly& app) {
    MainForm& form = app.form;
    TableContext& ctx = app.table;
    for (int i = 0; i < kHandSize; ++i) {
        if (form.cardImage0.Exists(i))
            app.trap.Connect(&form.cardImage0[i].Mouse(), &MouseEvents::MouseDown, &form,
                             [&ctx, i](qint16 button, qint16, double, double) {
                                 cardImage0_MouseDown(ctx, i, button);
                             });
    }
    app.trap.Connect(
        &form.Pic1.Mouse(), &MouseEvents::MouseDown, &form,
        [&ctx](qint16 button, qint16, double, double) { Pic1_MouseDown(ctx, button); });
    for (int i = 0; i < TableState::kActionButtons; ++i) {
        if (form.Operation.Exists(i))
            app.trap.Connect(&form.Operation[i].Mouse(), &MouseEvents::Click, &form,
                             [&ctx, i] { Operation_Click(ctx, i); });
    }
}

void WireButtonHover(ClientAssembly& app) {
    MainForm& form = app.form;
    TableContext& ctx = app.table;
    const auto track = [&](auto& control, auto handler) {
        control.setMouseTracking(true);
        app.trap.Connect(&control.Mouse(), &MouseEvents::MouseMove, &form, handler);
    };
    for (int i = 0; i < TableState::kActionButtons && form.Operation.Exists(i); ++i)
        track(form.Operation[i], [&ctx, i] { Operation_MouseMove(ctx, i); });
    for (int i = 0; i < TableState::kCallingButtons; ++i)
        track(form.Img_3[i], [&ctx, i] { Img_3_MouseMove(ctx, i); });
    track(form.Pic1, [&ctx] { Pic1_MouseMove(ctx); });
    track(form.imgDilan, [&ctx] { imgDilan_MouseMove(ctx); });
    // The pointer gone from the table window, onto a window that opened under it or off the
    // window altogether, leaves no button to reach the felt from: the felt's reset runs then.
    app.trap.Connect(
        &form.Mouse(), &MouseEvents::Leave, &form, [&ctx] { Pic1_MouseMove(ctx); },
        "table window left");
}

void WireBossKeys(ClientAssembly& app) {
    MainForm& form = app.form;
    TableContext& ctx = app.table;
    const auto wire = [&](QWidget& control, auto handler) {
        app.trap.Connect(new KeyEvents(control), &KeyEvents::KeyDown, &form,
                         [&ctx, handler](qint16 keyCode, qint16) { handler(ctx, keyCode); });
    };
    wire(form.Pic1, Pic1_KeyDown);
    wire(form.Chat, Chat_KeyDown);
    for (int i = 0; i <= 1 && form.Sysmsg.Exists(i); ++i)
        wire(form.Sysmsg[i], Sysmsg_KeyDown);
}

} // namespace

void WirePlay(ClientAssembly& app) {
    RouteToTable(app, MessageHandler::Deal, DealFrame);
    RouteToTable(app, MessageHandler::CallTurn, CallTurn);
    RouteToTable(app, MessageHandler::CallResult, CallResult);
    RouteToTable(app, MessageHandler::Played, Played);

    MainForm& form = app.form;
    TableContext& ctx = app.table;
    app.trap.Connect(&form.trmMovePai, &VbTimer::Timer, &form, [&ctx] { trmMovePai_Timer(ctx); });
    app.trap.Connect(&form.Timerformer, &VbTimer::Timer, &form, [&ctx] { Timerformer_Timer(ctx); });
    for (int k = 0; k <= 2; ++k)
        app.trap.Connect(&form.Img_3[k].Mouse(), &MouseEvents::Click, &form,
                         [&ctx, k] { Img_3_Click(ctx, k); });

    PumpSteps& steps = app.pump.Steps();
    steps.callingClock = [&ctx, &clock = app.clock] { CallingClockTick(ctx, clock.NowMs()); };
    steps.playClock = [&ctx] { PlayClockTick(ctx); };
    // The between-hands clock ends in two steps of the records windows and the after-hand
    // sequence.
    NextHandSteps& nextHand = app.nextHand;
    nextHand.hideRecordsWindows = [&records = app.records] { records.HideWindows(); };
    nextHand.StopJadeNum = [&sequence = app.afterHand] { sequence.StopJadeNum(); };
    steps.betweenHandsClock = [&ctx, &clock = app.clock, &nextHand] {
        BetweenHandsClockTick(ctx, clock.NowMs(), nextHand);
    };
    // A session that ends in the middle of a hand, by whichever route, takes the hand with it:
    // no clock of it calls, plays or sounds at the next table, and no button or card of it acts
    // there. The login runs them too, so no hand a server dealt before its login reply starts the
    // session.
    for (const auto& [name, reset] :
         {std::pair{"calling phase", &EndCallingPhase}, std::pair{"own turn", &EndOwnTurn},
          std::pair{"turn clocks", &StopTurnClocks}, std::pair{"previous trick", &EndPreviousTrick},
          std::pair{"hand", &ClearHand}})
        app.resets.Add(name, ResetWhen::LeaveAndLogin, [&ctx, reset] { reset(ctx); });
}

void WireLaidOutPlay(ClientAssembly& app) {
    WireCardInput(app);
    WireButtonHover(app);
    WireBossKeys(app);
}

} // namespace corvana
