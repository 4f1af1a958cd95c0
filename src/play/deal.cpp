/*
 * Runs the deal that opens a hand. DealFrame resets the table and hand state, then MsgDecode_1
 * stores each dealt card in the own seat and, for the first kAnimatedCards cards, flies a card
 * back to all four seats. Only trmMovePai_Timer moves a flying card, stepping it by the Motion
 * flags while Fly waits until FlightRunning turns false, the timer is switched off or
 * kFlightLimitMs passes. A SessionMark taken before the wait tells whether the session was reset
 * meanwhile, and then the deal stops without sorting or showing the hand.
 */
#include "deal.h"

#include "controls/pictures/picture_resources.h"
#include "controls/sound/sound_player.h"
#include "platform/lobby_link.h"
#include "platform/waits.h"
#include "play/deal_flights.h"
#include "play/hand_view.h"
#include "play/table_context.h"
#include "play/table_reset.h"
#include "protocol/deal_message.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"
#include "table/other_exit_notice.h"

#include <algorithm>

namespace corvana {
namespace {

// Each of the first three stored cards starts one pass of four flights, so a full deal shows
// twelve flights.
constexpr int kAnimatedCards = 3;
// A flight takes a few timer steps; one that has not arrived by then never will.
constexpr int kFlightLimitMs = 5000;

QPointF PositionOf(const ImageControl& control) {
    return {control.Left(), control.Top()};
}

// Left, and any value not named, falls through to shanImage[0].
ImageControl& SeatBackControl(MainForm& form, FlightTarget target) {
    switch (target) {
    case FlightTarget::Own:
        return form.imgMyPaiBei;
    case FlightTarget::Right:
        return form.shanImage[2];
    case FlightTarget::Top:
        return form.shanImage[1];
    case FlightTarget::Left:
        break;
    }
    return form.shanImage[0];
}

// False when the session was reset during the flight.
bool Fly(TableContext& ctx, FlightTarget target, int pass) {
    MainForm& form = ctx.form;
    const LayoutScale scale = ScaleOf(ctx.state);
    const QPointF start = FlightStart(PositionOf(form.ImgFaPai), scale);
    form.imgCardMove.Move(start.x(), start.y());
    form.imgCardMove.show();
    // Motion is set before the timer starts, so the first tick already moves the card in the right
    // direction.
    ctx.state.view.Motion = MotionOf(target);
    form.trmMovePai.setEnabled(true);
    // Window events run while the card flies; the timer is the only thing that moves it. A
    // timer switched off from elsewhere ends the wait rather than hanging the window.
    const SessionMark mark(ctx.state.session);
    ctx.waits.WaitUntil(
        [&] {
            return !FlightRunning(target, PositionOf(form.imgCardMove), scale) ||
                   !form.trmMovePai.Enabled();
        },
        kFlightLimitMs);
    // The timer stops and the card hides whether the flight arrived, ran out of time or was cut
    // off by a reset.
    form.trmMovePai.setEnabled(false);
    form.imgCardMove.hide();
    // After a reset no card-back picture is loaded.
    if (mark.Ended())
        return false;
    ImageControl& back = SeatBackControl(form, target);
    LoadResPicture(static_cast<quint16>(SeatBackPicture(target, pass)), u"GIF", back);
    // Only pass 0 shows the seat's back; later passes just load the next picture into it.
    if (pass == 0)
        back.show();
    return true;
}

bool DealPass(TableContext& ctx, int pass) {
    const SoundResources& sounds = ctx.state.sounds;
    // The deal sound plays once per pass, and only when sound effects are on.
    if (sounds.SoundEffectsOn) {
        ctx.sound.PlayWave(sounds.PkSoundDir + QStringLiteral("sys010.wav"), false);
        ctx.sound.SetWaveVolume(3000);
    }
    for (FlightTarget target : kFlightOrder)
        if (!Fly(ctx, target, pass))
            return false;
    // Motion is cleared only after all four flights of the pass arrive.
    ctx.state.view.Motion = {};
    return true;
}

// The value goes to slot CardCount, clamped to 0..26 so a full hand overwrites its last slot,
// while slot i gets Ind i. They are the same slot only when CardCount equals i on entry.
void StoreCard(TableContext& ctx, int i, CardCode code) {
    SeatRecord& own = ctx.state.seats[0];
    const int n = std::clamp<int>(own.CardCount, 0, kHandSize - 1);
    own.Cards[n].Value = code;
    own.CardCount = static_cast<std::int16_t>(n + 1);
    own.Cards[i].Ind = static_cast<std::int16_t>(i);
    ImageControl& card = ctx.form.cardImage0[i];
    // The x place is AnchorX - 302.4 * LayoutScaleX + i * 0.22 * card width. With AnchorX 500,
    // scale 1, width 100 and i 10, that gives 500 - 302.4 + 220 = 417.6. The top is CardTop.
    card.Move(own.AnchorX - 302.4 * ctx.state.table.LayoutScaleX +
                  i * 0.22 * ctx.form.cardImage0[0].Width(),
              ctx.state.view.CardTop);
    // The backup mirrors each stored slot and the count, so it always holds the cards dealt so
    // far.
    own.Backup[n] = own.Cards[n];
    own.BackupCount = own.CardCount;
}

void StartHandState(TableContext& ctx) {
    ClientState& state = ctx.state;
    state.hand.GameRunning = true;
    state.shop.g_start_buy_flg = true;
    state.hand.SettleHold = false;
    state.settle.ResetForHand();
    state.hand.HandDealt = true;
    state.shuffle.ShuffleDeferred = false;
    const Qt::WindowStates windowState = ctx.form.windowState();
    // A minimized or maximized table is brought back to normal and to the front, with the lobby
    // minimized, unless AwayRestore is set.
    if ((windowState & (Qt::WindowMinimized | Qt::WindowMaximized)) && !state.clock.AwayRestore) {
        ctx.form.showNormal();
        ctx.lobby.MinimizeLobby();
        ctx.form.activateWindow();
    }
}

} // namespace

void DealFrame(TableContext& ctx, const GamePacket& Msg) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const DealMessage deal = DecodeDealMessage(Msg);
    ctx.lobby.PostToLobby(WM_LOBBY_HANDSTART);
    // The table is cleared before the hand state starts, so the new flags are not undone by the
    // clearing.
    ClearTableView(ctx);
    StartHandState(ctx);
    state.net.HandId = deal.HandId.Get();
    state.seating.WaitStatePending = true;
    form.TimerKeepAlive.setEnabled(false);
    // All 27 values and pictures are emptied before cards are stored; CardCount is not reset here.
    for (int i = 0; i < kHandSize; ++i) {
        state.seats[0].Cards[i].Value = 0;
        form.cardImage0[i].setPicture(QPixmap());
    }
    if (ctx.sideWindows.IsShown(SideWindowId::frmExit))
        ctx.sideWindows.Unload(SideWindowId::frmExit);
    if (ctx.otherExit.IsVisible())
        ctx.otherExit.Unload();
    // A new hand is no moment to leave: the player chose to look at the table for this one.
    state.seating.LeaveOnStart = false;
    state.clock.NextHandClock = false;
    state.clock.TurnClock = false;
    ctx.state.table.AnNiuBlocked[2] = true;
    for (int seat = 0; seat < kSeatCount; ++seat)
        form.OK[seat].hide();

    // A reset during the animation returns here, so the score labels and buttons 3 to 5 stay as
    // they were.
    if (!MsgDecode_1(ctx, deal))
        return;

    state.view.PrevRoundShown = true;
    state.view.CallPhase = false;
    state.session.FirstStart = false;
    for (KitLabel* label : {&form.ImgDefen0, &form.ImgDefen1, &form.ImgDefen2, &form.ImgDefen3,
                            &form.LblDefen0, &form.LblDefen1, &form.LblDefen2, &form.LblDefen3})
        label->show();
    // Sort, previous and lower-all are shown and enabled; play, hint and pass wait for the own
    // turn.
    for (int k = 3; k <= 5; ++k) {
        form.Operation[k].show();
        form.Operation[k].setEnabled(true);
    }
}

bool MsgDecode_1(TableContext& ctx, const DealMessage& deal) {
    MainForm& form = ctx.form;
    form.ImgFaPai.show();
    ZOrder(form.ImgFaPai);
    for (int i = 0; i < kDealCardCount; ++i) {
        StoreCard(ctx, i, deal.Cards[static_cast<size_t>(i)].Get());
        if (i < kAnimatedCards && !DealPass(ctx, i))
            return false;
    }
    form.ImgFaPai.hide();
    form.imgMyPaiBei.hide();
    // The hand is sorted by points and SortMode is set to match, so the first sort click switches
    // to count order.
    SortHandByPoints(ctx, 0, ctx.state.seats[0].CardCount);
    ctx.state.table.SortMode = 1;
    // The other seats get a full count and Ind 0 to 26 for their slots, with no card values.
    for (int seat = 1; seat < kSeatCount; ++seat) {
        SeatRecord& record = ctx.state.seats[seat];
        record.CardCount = kHandSize;
        for (int i = 0; i < kHandSize; ++i)
            record.Cards[i].Ind = static_cast<std::int16_t>(i);
    }
    ZOrder(form.Bank);
    return true;
}

// Each tick moves the card by kCardMoveStep along every set Motion flag.
void trmMovePai_Timer(TableContext& ctx) {
    ImageControl& card = ctx.form.imgCardMove;
    const QPointF next = StepCard(PositionOf(card), ctx.state.view.Motion);
    card.Move(next.x(), next.y());
}

} // namespace corvana
