#include "play/hand_resets.h"

#include "play/calling.h"
#include "play/table_context.h"
#include "play/table_reset.h"
#include "play/turn_clock_view.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

// The layout makes the hand's controls: before it there is no hand on show.
bool LaidOut(const MainForm& form) {
    return form.Img_3.Exists(TableState::kCallingButtons - 1) &&
           form.Operation.Exists(TableState::kActionButtons - 1) &&
           form.cardImage3.Exists(kHandSize - 1);
}

} // namespace

void EndCallingPhase(TableContext& ctx) {
    ctx.state.view.CallPhase = false;
    ctx.state.view.CallBubbleKeep = false;
    if (LaidOut(ctx.form))
        HideCallingControls(ctx.form);
}

void EndOwnTurn(TableContext& ctx) {
    ClientState& state = ctx.state;
    state.hand.OwnTurn = false;
    state.view.MayAct = false;
    state.clock.OwnPlayClock = false;
    if (!LaidOut(ctx.form))
        return;
    for (int i = 0; i < TableState::kActionButtons; ++i)
        ctx.form.Operation[i].hide();
}

void StopTurnClocks(TableContext& ctx) {
    ClockState& clock = ctx.state.clock;
    clock.TurnClock = false;
    clock.NextHandClock = false;
    clock.TurnSecondsLeft = 0;
    ctx.state.pump.TurnClockTicks = 0;
    HideClock(ctx.form);
}

void EndPreviousTrick(TableContext& ctx) {
    ctx.form.Timerformer.setEnabled(false);
    ctx.state.view.PrevRoundShown = false;
}

void ClearHand(TableContext& ctx) {
    MainForm& form = ctx.form;
    form.trmMovePai.setEnabled(false);
    form.imgCardMove.hide();
    form.ImgFaPai.hide();
    form.imgMyPaiBei.hide();
    ctx.state.view.Motion = {};
    HandState& hand = ctx.state.hand;
    hand.HandDealt = false;
    hand.ownPKValue = -1;
    hand.ownPKCount = 0;
    hand.LastPlayType = 0;
    hand.LastPlayCount = 0;
    hand.LastPlayCards = {};
    // The next table is prepared for its first hand as the first table was, whichever route
    // left this one.
    ctx.state.session.TablePrepared = false;
    if (!LaidOut(form))
        return;
    // The chat history is not the hand's: the leave puts it away with the other side windows,
    // and at the login it is one the player opened while the login was pending.
    ClearHandView(ctx);
    ResetGameData(ctx);
}

} // namespace corvana
