/*
 * Drives the calling phase on the table. CallTurn decodes whose turn it is, moves the clock to
 * that seat and offers the own seat its buttons; CallResult shows what a seat chose; Img_3_Click
 * turns a button press into a call packet. Both message handlers first stop the calling display
 * and the clocks through StopCallingDisplay. The CallPhase flag links them: CallTurn sets it,
 * SendCall clears it, and clicks are ignored while it is false, so a turn sends at most one call.
 */
#include "calling.h"

#include "controls/pictures/picture_resources.h"
#include "platform/handler_fault.h"
#include "play/called_card.h"
#include "play/card_picture_index.h"
#include "play/table_context.h"
#include "play/turn_clock_view.h"
#include "protocol/calling_messages.h"
#include "protocol/send_msg.h"
#include "rules/bit_index.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

void HideCallingHint(MainForm& form) {
    form.jiaopai_pic.hide();
    form.jiaopai_info.hide();
}

// What both calling messages do first: no hint, no buttons, no clock running.
void StopCallingDisplay(TableContext& ctx) {
    MainForm& form = ctx.form;
    HideCallingControls(form);
    HideClock(form);
    ctx.state.clock.NextHandClock = false;
    ctx.state.clock.OwnPlayClock = false;
    ctx.state.clock.TurnClock = false;
}

void PlaceClockAt(TableContext& ctx, int seat) {
    MainForm& form = ctx.form;
    const LayoutScale scale = ScaleOf(ctx.state);
    const QPointF clock = CallClockPlace(seat, scale, form.Time_Img.Width());
    form.Time_Img.Move(clock.x(), clock.y());
    ZOrder(form.Time_Img);
    const QPointF number = ClockNumberPlace(clock, scale);
    form.Number.Move(number.x(), number.y());
    ZOrder(form.Number);
    form.Time_Img.show();
    form.Number.show();
}

void OfferButton(ImageControl& button) {
    button.show();
    button.setEnabled(true);
}

void ShowBubble(TableContext& ctx, int seat, int picture) {
    // Only display seats 1 to 3 have a bubble here; any other seat is skipped without a change.
    if (seat < 1 || seat > 3)
        return;
    ImageControl& bubble = ctx.form.Speak[seat];
    LoadResPicture(static_cast<quint16>(picture), u"GIF", bubble);
    bubble.show();
    ZOrder(bubble);
}

void ShowCalledCard(TableContext& ctx, int seat, const CallResultMessage& call) {
    // Card pictures come in blocks of 16 per suit. A suit whose bit index is 2 with face 5 gives 2
    // * 16 + 5 = 37. An index of kCardPicCount or more throws before any control changes.
    const int p = BitToIndex(call.CalledSuit) * 16 + call.CalledFace;
    if (p >= kCardPicCount)
        throw HandlerFault("called card outside the card pictures");
    MainForm& form = ctx.form;
    ImageControl& card = form.imgDravik[0];
    card.setStretch(true);
    if (const auto id = PictureIdFromEntry(ctx.state.pictures.CardPicId[static_cast<size_t>(p)]))
        LoadResPicture(*id, u"GIF", card);
    const QPointF place = CalledCardPlace(seat, ScaleOf(ctx.state));
    card.Move(place.x(), place.y());
    card.show();
    ZOrder(card);
    // The called card and the roar marker share a place, so showing one hides the other; ShowRoar
    // does the reverse.
    form.img_dizhu[1].hide();
}

void ShowRoar(TableContext& ctx, int seat) {
    // EndCallingPhase clears this flag again.
    ctx.state.view.CallBubbleKeep = true;
    ImageControl& marker = ctx.form.img_dizhu[1];
    const QPointF place = RoarMarkerPlace(seat, ScaleOf(ctx.state));
    marker.Move(place.x(), place.y());
    marker.show();
    ZOrder(marker);
    ctx.form.imgDravik[0].hide();
    ShowBubble(ctx, seat, RoarBubblePicture(seat));
}

// Roar and pass send the default card 0. CallPhase is cleared before sending, so a second click in
// the same turn returns early in Img_3_Click. The buttons are hidden here but stay enabled until
// the next StopCallingDisplay.
void SendCall(TableContext& ctx, CallChoice choice, CardCode called = 0) {
    ctx.state.view.CallPhase = false;
    HideClock(ctx.form);
    GamePacket packet = BuildCallPacket(ctx.state.seats[0].SeatMask, choice, called);
    SendMsg(ctx.state.net, packet, ctx.state.seats[0].UserName);
    for (int k = 0; k <= 2; ++k)
        ctx.form.Img_3[k].hide();
}

} // namespace

void HideCallingControls(MainForm& form) {
    HideCallingHint(form);
    for (int k = 0; k < TableState::kCallingButtons; ++k) {
        form.Img_3[k].hide();
        form.Img_3[k].setEnabled(false);
    }
}

void CallTurn(TableContext& ctx, const GamePacket& Msg) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const CallTurnMessage turn = DecodeCallTurnMessage(Msg);
    StopCallingDisplay(ctx);
    const int mask = turn.SeatMask;
    PlaceClockAt(ctx, DisplaySeat(state.seats, mask));
    state.view.CallPhase = true;
    state.view.MayAct = false;
    // Ten seconds normally, two while AwayRestore is set.
    state.clock.TurnSecondsLeft = state.clock.AwayRestore ? 2 : 10;
    // Every seat's turn starts with the three buttons disabled; only the own turn enables some
    // again.
    for (int k = 0; k <= 2; ++k)
        form.Img_3[k].setEnabled(false);
    // Only the low four bits of the mask name the seat, so a mask of 0x12 matches an own SeatMask
    // of 2. Other seats' turns end here with the clock shown but no buttons.
    if ((mask & 15) != state.seats[0].SeatMask)
        return;
    form.Time_Img.show();
    form.Number.show();
    // Banker 0 offers roar and pass and hides call; Banker 1 offers call and roar and hides pass.
    // Any other value leaves every button hidden, as StopCallingDisplay left them.
    switch (turn.Banker) {
    case 0:
        form.Img_3[0].hide();
        OfferButton(form.Img_3[1]);
        OfferButton(form.Img_3[2]);
        ZOrder(form.Img_3[2]);
        ZOrder(form.Img_3[0]);
        break;
    case 1:
        OfferButton(form.Img_3[0]);
        OfferButton(form.Img_3[1]);
        form.Img_3[2].hide();
        ZOrder(form.Img_3[0]);
        ZOrder(form.Img_3[2]);
        break;
    default:
        break;
    }
}

void CallResult(TableContext& ctx, const GamePacket& Msg) {
    const CallResultMessage call = DecodeCallResultMessage(Msg);
    StopCallingDisplay(ctx);
    const int seat = DisplaySeat(ctx.state.seats, call.SeatMask);
    // An unknown choice only leaves the cleared display.
    switch (call.Choice) {
    case static_cast<int>(CallChoice::Call):
        ShowCalledCard(ctx, seat, call);
        break;
    case static_cast<int>(CallChoice::Roar):
        ShowRoar(ctx, seat);
        break;
    case static_cast<int>(CallChoice::Pass):
        ShowBubble(ctx, seat, PassBubblePicture(seat));
        break;
    default:
        break;
    }
}

void Img_3_Click(TableContext& ctx, int Index) {
    if (!ctx.state.session.SessionReady)
        return;
    // The hint goes on every click once the session is ready, even outside the calling phase.
    HideCallingHint(ctx.form);
    if (!ctx.state.view.CallPhase)
        return;
    switch (Index) {
    case 0:
        // Without a usable card the hint is shown and CallPhase stays set, so the player can raise
        // another card and click again within the same turn.
        if (const auto called = CalledCardOf(ctx.state.seats[0], ctx.state.view.Raised)) {
            SendCall(ctx, CallChoice::Call, *called);
        } else {
            ctx.form.jiaopai_pic.show();
            ctx.form.jiaopai_info.show();
        }
        break;
    case 1:
        SendCall(ctx, CallChoice::Roar);
        break;
    case 2:
        SendCall(ctx, CallChoice::Pass);
        break;
    default:
        break;
    }
}

} // namespace corvana
