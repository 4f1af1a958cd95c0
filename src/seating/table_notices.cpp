/*
 * Handles the departure, notice, ready and start-countdown packets. PlayerLeft matches the
 * departed account against each seat with NamesPlayer and empties the matching seats through
 * EmptySeat. While seating.WaitStatePending is set, it also starts the between-hands clock through
 * EnterWaitingState, which clears that flag, so only the first departure does this. StartCountdown
 * starts the picture sequence on Timer_ani and StopStartCountdown ends it; other handlers call
 * StopStartCountdown too.
 */
#include "table_notices.h"

#include "platform/program_end.h"
#include "platform/waits.h"
#include "play/table_context.h"
#include "protocol/seating_messages.h"
#include "rules/seats.h"
#include "seating/player_info.h"
#include "seating/seating_steps.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"
#include "table/other_exit_notice.h"
#include "table/table_animations.h"

#include <QTime>

namespace corvana {
namespace {

constexpr int kCountdownStart = 2;

// The ticker line is built from Detail before ClearLeftPlayer wipes it; the time has no zero
// padding, so 9:05:07 shows as 9:5:7.
void EmptySeat(TableContext& ctx, int seat) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    UnseatPlayer(ctx, seat);
    const QTime now = QTime::currentTime();
    const QString line =
        state.seating.Detail[seat].username + QStringLiteral("退出了游戏 ") +
        QStringLiteral("%1:%2:%3").arg(now.hour()).arg(now.minute()).arg(now.second());
    form.Sysmsg[0].clear();
    form.Sysmsg[0].addItem(line);
    form.Sysmsg[1].clear();
    // Records of the settlement are in and its sheet is still to come.
    if (state.settle.inbox.SettleCount > 0) {
        SettleLeavings& left = state.settle.LeftDuring;
        left.seats[seat] = true;
        left.coins[seat] = state.seating.Detail[seat].Coins;
        left.tickerLine = line;
    }
    state.seats[seat].UserName.clear();
    state.seats[seat].UserId.clear();
    ClearLeftPlayer(state.seating.Detail[seat]);
    form.img_vip[seat].hide();
    ctx.state.table.VipTicks[seat] = 0;
    ctx.state.table.VipPhase[seat] = 0;
}

void EnterWaitingState(TableContext& ctx, bool quickClock) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    state.seating.WaitStatePending = false;
    state.shop.g_start_buy_flg = false;
    ctx.state.table.AnNiuBlocked[2] = false;
    state.hand.GameRunning = false;
    state.session.TablePrepared = false;
    const LayoutScale scale = ScaleOf(ctx.state);
    const QPointF clock = WaitingClockPlace(scale);
    form.Time_Img.Move(clock.x(), clock.y());
    const QPointF number = ClockNumberPlace(clock, scale);
    form.Number.Move(number.x(), number.y());
    state.clock.NextHandClock = true;
    // An away restore forces 1 second; otherwise a quick-clock packet gives 10 seconds and any
    // other packet gives 15.
    state.clock.TurnSecondsLeft = state.clock.AwayRestore ? 1 : (quickClock ? 10 : 15);
    form.Number.setCaption(QString::number(state.clock.TurnSecondsLeft));
    QPalette palette = form.Number.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    form.Number.setPalette(palette);
    // The seconds stand in front of the clock's picture, as on every other clock.
    form.Time_Img.show();
    ZOrder(form.Time_Img);
    form.Number.show();
    ZOrder(form.Number);
    form.lblBeishu.hide();
    form.lblDifen.hide();
}

} // namespace

bool NamesPlayer(const QByteArray& userId, const QByteArray& seatUserId) {
    // A name that is blank after trimming matches nothing, but the comparison uses the untrimmed
    // bytes, so " bob" does not match "bob".
    return !userId.trimmed().isEmpty() && userId == seatUserId;
}

void StopStartCountdown(TableContext& ctx) {
    for (int i = 0; i < kStartCountdownPictures; ++i)
        ctx.form.Picture_ani[i].hide();
    ctx.form.Timer_ani.setEnabled(false);
    ctx.state.table.StartAnimRunning = false;
    ctx.state.table.StartAnimStep = 0;
}

void PlayerLeft(TableContext& ctx, const GamePacket& Msg) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const PlayerLeftMessage left = DecodePlayerLeftMessage(Msg);
    form.LblShuffle.hide();
    form.ImgShuffle.hide();
    state.shuffle.ShuffleWanted = false;
    state.shuffle.ShuffleShown = false;
    form.WebBrowser2.hide();
    // The own seat is checked before any other seat is emptied; the loop below starts at 1, so
    // seat 0 is never emptied here.
    if (NamesPlayer(left.UserId, state.seats[0].UserId))
        EndProgram();
    for (int seat = 1; seat < kSeatCount; ++seat) {
        if (NamesPlayer(left.UserId, state.seats[seat].UserId))
            EmptySeat(ctx, seat);
    }
    if (state.seating.WaitStatePending)
        EnterWaitingState(ctx, left.QuickClock == 1);
    // The keepalive timer is switched back on only when it is off.
    if (!form.TimerKeepAlive.Enabled())
        form.TimerKeepAlive.setEnabled(true);
    if (ctx.state.table.StartAnimRunning)
        StopStartCountdown(ctx);
}

void Notice(TableContext& ctx, const SeatingSteps& steps, const GamePacket& Msg) {
    const NoticeMessage notice = DecodeNoticeMessage(Msg);
    if (!ctx.state.clock.AwayRestore)
        steps.showRecords();
    ctx.waits.SleepSeconds(2); // no event runs, so nothing can change the table meanwhile
    ctx.otherExit.ShowNotice(notice.Text);
    ctx.state.shop.g_start_buy_flg = false;
}

void ReadyMark(TableContext& ctx, const GamePacket& Msg) {
    const ReadyMarkMessage mark = DecodeReadyMarkMessage(Msg);
    if (mark.Ready == 1) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            // Seat 0 is included; a seat whose Nid caption is empty is skipped even when its
            // UserId matches.
            if (!ctx.form.Nid[seat].Caption().isEmpty() &&
                NamesPlayer(mark.UserId, ctx.state.seats[seat].UserId)) {
                ctx.form.OK[seat].show();
                ZOrder(ctx.form.OK[seat]);
            }
        }
    }
    // This check runs whatever the mark's value, so a packet with Ready other than 1 can still
    // prepare the table.
    if (!ctx.state.hand.HandDealt && OthersReady(ctx))
        PrepareTable(ctx);
}

void StartCountdown(TableContext& ctx, const GamePacket& Msg) {
    // Any other countdown value leaves the pictures as they are.
    if (DecodeStartCountdownMessage(Msg).Countdown != kCountdownStart)
        return;
    ZOrder(ctx.form.Picture_ani[0]);
    ctx.form.Picture_ani[0].show();
    ctx.state.table.StartAnimRunning = true;
    ctx.state.table.StartAnimStep = 0;
    // The steps of Timer_ani come 1500 ms apart, starting from picture 0.
    ctx.form.Timer_ani.setInterval(1500);
    ctx.form.Timer_ani.setEnabled(true);
}

} // namespace corvana
