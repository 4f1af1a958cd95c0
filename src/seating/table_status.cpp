/*
 * Reacts to the server's table status between hands. TableStatus decodes the packet, stops the
 * start countdown for every kind and then branches on the kind, treating any unknown kind as a
 * coin shortage. HandReadyStatus sets seating.WaitStatePending; SeatChangeStatus acts only while
 * that flag is set and then clears it, so each hand-ready status is followed by at most one
 * handled seat change. A coin shortage builds its ticker line through CoinShortageOf and, when the
 * own seat leaves, closes the connection and runs the leave through SeatingSteps.
 */
#include "table_status.h"

#include "net/game_connection.h"
#include "platform/lobby_link.h"
#include "play/shuffle_display.h"
#include "play/table_context.h"
#include "protocol/seating_messages.h"
#include "seating/coin_shortage.h"
#include "seating/player_info.h"
#include "seating/seating_steps.h"
#include "seating/table_notices.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"
#include "table/other_exit_notice.h"

namespace corvana {
namespace {

enum StatusKind { SeatChange = 0, PurchaseClosed = 1, HandReady = 2 };

// Lines up the clock, its number, the shuffle picture, the shuffle label and WebBrowser2; with
// scale.y at 1.5 the clock goes to 165, 750 and the shuffle picture sits 9 to its right.
void PlaceShuffleDisplay(TableContext& ctx) {
    MainForm& form = ctx.form;
    const LayoutScale scale = ScaleOf(ctx.state);
    // The clock's left follows the vertical scale here, where the table layout uses the
    // horizontal one.
    form.Time_Img.Move(110 * scale.y, 500 * scale.y);
    const QPointF number = ClockNumberPlace({form.Time_Img.Left(), form.Time_Img.Top()}, scale);
    form.Number.Move(number.x(), number.y());
    form.ImgShuffle.Move(form.Time_Img.Left() + form.Time_Img.Width() + 6 * scale.y,
                         form.Number.Top() + 2 * scale.y);
    form.LblShuffle.Move(form.ImgShuffle.Left(), form.ImgShuffle.Top() + 6 * scale.y);
    ctx.state.shuffle.ShuffleWanted = true;
    // WebBrowser2 sits just below the shuffle picture, as wide as it and twice its height.
    form.WebBrowser2.Move(form.ImgShuffle.Left(), form.ImgShuffle.Top() + form.ImgShuffle.Height(),
                          form.ImgShuffle.Width(), 2 * form.ImgShuffle.Height());
}

void SeatChangeStatus(TableContext& ctx, const TableStatusMessage& status) {
    ClientState& state = ctx.state;
    // Without a pending wait state, a repeated seat-change status does nothing.
    if (!state.seating.WaitStatePending)
        return;
    state.seating.WaitStatePending = false;
    state.shop.g_start_buy_flg = false;
    if (status.ShuffleLater == 1)
        state.shuffle.ShuffleDeferred = true;
    PlaceShuffleDisplay(ctx);
    if (status.ShuffleNow == 1)
        ShowShuffleDisplay(ctx);
    ctx.form.lblBeishu.hide();
    ctx.form.lblDifen.hide();
}

void HandReadyStatus(TableContext& ctx, const TableStatusMessage& status) {
    MainForm& form = ctx.form;
    const Qt::WindowStates windowState = form.windowState();
    // The window is restored only when it is minimized or maximized, and never while BossKeyDown
    // is set.
    if ((windowState & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
        !ctx.state.table.BossKeyDown) {
        form.showNormal();
        ctx.lobby.MinimizeLobby();
        form.activateWindow();
    }
    ctx.state.net.HandId = status.HandId.Get();
    form.ImgShuffle.hide();
    form.LblShuffle.hide();
    form.WebBrowser2.hide();
    // Arms the next seat-change status or the first departure that follows.
    ctx.state.seating.WaitStatePending = true;
    ctx.state.shop.g_start_buy_flg = false;
}

// The own seat is removed: the notice explains, the connection goes, the other seats empty,
// and the leave stops the pump's tasks, so packets already received are not handled any more.
// False when another leave ran during the leave's pause and did the rest.
bool LeaveForCoinShortage(TableContext& ctx, const SeatingSteps& steps, GameConnection& connection,
                          const QString& notice) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    ctx.otherExit.ShowNotice(notice);
    state.session.ReloginArmed = false;
    state.session.LoggedIn = false;
    state.session.LinkCheck = false;
    form.TimerBong.setEnabled(false);
    connection.Socket().abort();
    state.clock.NextHandClock = false;
    for (int seat = 1; seat < kSeatCount; ++seat) {
        UnseatPlayer(ctx, seat);
        form.Sysmsg[0].clear();
        state.seats[seat].UserName.clear();
        state.seats[seat].UserId.clear();
        // The membership level survives ClearLeftPlayer; only the rest of the seat's detail is
        // cleared.
        const qint16 vip = state.seating.Detail[seat].vip;
        ClearLeftPlayer(state.seating.Detail[seat]);
        state.seating.Detail[seat].vip = vip;
    }
    form.TimerKeepAlive.setEnabled(false);
    return steps.sendLeave();
}

void CoinShortageStatus(TableContext& ctx, const SeatingSteps& steps, GameConnection& connection,
                        const TableStatusMessage& status) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    state.hand.GameRunning = false;
    state.shop.g_start_buy_flg = false;
    StopShuffleDisplay(ctx);
    form.WebBrowser2.hide();
    const CoinShortage shortage =
        CoinShortageOf(state.seats, state.seating.Detail, status.StayMask, status.NoticeMask);
    form.Sysmsg[0].clear();
    form.Sysmsg[0].addItem(shortage.TickerLine);
    state.clock.NextHandClock = false;
    // The score sheet comes up only when the table window is not minimized.
    if (!form.isMinimized())
        steps.showScoreSheet();
    // When another leave ran during the pause it has done the rest, so the flag resets below are
    // skipped.
    if (shortage.OwnLeaves && !LeaveForCoinShortage(ctx, steps, connection, shortage.OwnNotice))
        return;
    state.clock.NextHandClock = false;
    state.hand.GameRunning = false;
    state.session.TablePrepared = false;
}

} // namespace

void TableStatus(TableContext& ctx, const SeatingSteps& steps, GameConnection& connection,
                 const GamePacket& Msg) {
    const TableStatusMessage status = DecodeTableStatusMessage(Msg);
    // Every status ends the start countdown, whichever kind follows.
    StopStartCountdown(ctx);
    switch (status.Kind) {
    case SeatChange:
        SeatChangeStatus(ctx, status);
        break;
    case PurchaseClosed:
        ctx.state.shop.g_start_buy_flg = false;
        break;
    case HandReady:
        HandReadyStatus(ctx, status);
        break;
    default:
        CoinShortageStatus(ctx, steps, connection, status);
        break;
    }
}

} // namespace corvana
