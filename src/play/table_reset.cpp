/*
 * Puts the table window and the per-hand client state back to an empty table. ClearTableView hides
 * the chat window and then runs ClearHandView. ClearHandView recomputes the seat anchors and the
 * hand-row top for the current scale, hides the card, score, clock and calling pictures, and
 * resets the per-hand view fields. ResetGameData and ResetGameDataFull share ResetSeats and differ
 * only in whether both packet rings are emptied.
 */
#include "table_reset.h"

#include "play/table_context.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

void HideCardRows(TableContext& ctx) {
    MainForm& form = ctx.form;
    const LayoutScale scale = ScaleOf(ctx.state);
    for (int i = 0; i < kHandSize; ++i) {
        ImageControl& own = form.cardImage0[i];
        own.hide();
        own.setEnabled(true);
        // The own cards keep their position but return to the full 86 by 118 design size at the
        // current scale, and are enabled again.
        own.Move(own.Left(), own.Top(), 86 * scale.x, 118 * scale.y);
        form.cardImage1[i].hide();
        form.cardImage2[i].hide();
        form.cardImage3[i].hide();
    }
}

void ClearScoreLabels(MainForm& form) {
    for (KitLabel* value : {&form.LblDefen0, &form.LblDefen1, &form.LblDefen2, &form.LblDefen3}) {
        value->setCaption(QStringLiteral("0"));
        ZOrder(*value);
    }
    for (KitLabel* label : {&form.ImgDefen0, &form.ImgDefen1, &form.ImgDefen2, &form.ImgDefen3,
                            &form.LblDefen0, &form.LblDefen1, &form.LblDefen2, &form.LblDefen3})
        label->hide();
}

void ResetSeats(TableContext& ctx, bool dropQueuedPackets) {
    for (SeatRecord& seat : ctx.state.seats) {
        for (CardSlot& slot : seat.Cards)
            slot.Ind = -1;
        seat.CardCount = 0;
        seat.TrickPoints = 0;
    }
    ctx.state.view.SeatResult = {};
    ctx.state.hand.SeatedCount = 0;
    if (dropQueuedPackets) {
        EmptyRing(ctx.state.net.recvRing);
        EmptyRing(ctx.state.net.sendRing);
    }
    ctx.state.view.FinishCount = 0;
    ctx.state.hand.GameRunning = false;
}

} // namespace

void ClearTableView(TableContext& ctx) {
    ctx.sideWindows.Hide(SideWindowId::Talk);
    ClearHandView(ctx);
}

void ClearHandView(TableContext& ctx) {
    MainForm& form = ctx.form;
    HandTableState& view = ctx.state.view;
    const LayoutScale scale = ScaleOf(ctx.state);

    form.Speak[0].hide();
    form.Speak[1].hide();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Anchors are recomputed from the scale on every clear, so a rescaled window gets its seat
        // places from the next hand on.
        ctx.state.seats[seat].AnchorX = SeatAnchorX(seat, scale);
        ctx.state.seats[seat].AnchorY = SeatAnchorY(seat, scale);
    }
    view.CardTop = CardTopOf(scale);
    view.Raised = {};
    HideCardRows(ctx);
    for (int i = 0; i <= 2; ++i)
        form.shanImage[i].hide();
    for (SeatRecord& seat : ctx.state.seats)
        seat.CardCount = 0;
    for (int i = 0; i <= 5; ++i)
        form.Operation[i].hide();
    form.lblBeishu.hide();
    form.Time_Img.hide();
    form.Number.hide();
    ClearScoreLabels(form);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        form.first[seat].hide();
        ctx.state.seats[seat].TrickPoints = 0;
    }
    view.TableCards = {};
    view.PrevTableCards = {};
    view.BombLog = {};
    view.SeatPlayedCount = {};
    view.LastPlaySeat = 0;
    // The multiplier restarts at 1.0, not 0, and LastPlaySeat at display seat 0, the own seat.
    view.HandMultiplier = 1.0;
    view.CallBubbleKeep = false;
    form.lab_fenshu.setCaption(QString());
    form.imgBeishu.hide();
    form.imgDravik[0].hide();
    form.img_dizhu[1].hide();
    for (int i = 0; i <= 2; ++i)
        form.Img_3[i].hide();
    // Bank is the one element shown rather than hidden here, and it is put in front.
    form.Bank.show();
    ZOrder(form.Bank);
}

void ResetGameData(TableContext& ctx) {
    ResetSeats(ctx, false);
}

void ResetGameDataFull(TableContext& ctx) {
    ResetSeats(ctx, true);
}

} // namespace corvana
