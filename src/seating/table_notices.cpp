#include "table_notices.h"

#include "platform/program_end.h"
#include "platform/waits.h"
#include "play/table_context.h"
#include "protocol/packet_text.h"
#include "rules/seats.h"
#include "seating/player_info.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/frm_other_exit.h"
#include "table/main_form.h"

#include <QTime>

namespace corvana {
namespace {

constexpr int kShiftedNameByte = 8;
constexpr int kQuickClockByte = 11;
constexpr int kReadyByte = 15;
constexpr int kCountdownByte = 9;
constexpr int kCountdownStart = 2;

// Byte 16 is always a character, sent one higher when byte 8 is 1; the rest ends at a 0 byte.
// A shifted 0 names no character at all, so the name can match no seat.
QString DepartedName(const GamePacket& Msg) {
    int first = ReadU8(Msg, 16);
    if (ReadU8(Msg, kShiftedNameByte) == 1)
        first -= 1;
    const QString rest = ReadSingleByteText(Msg, 17, 31);
    if (first < 0)
        return QChar(QChar::LastValidCodePoint) + rest;
    if (first == 0)
        return QChar(0) + rest;
    GamePacket lead{};
    lead[16] = static_cast<quint8>(first);
    return ReadSingleByteText(lead, 16, 16) + rest;
}

void EmptySeat(TableContext& ctx, int seat) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    UnseatPlayer(ctx, seat);
    const QTime now = QTime::currentTime();
    form.Sysmsg[0].clear();
    form.Sysmsg[0].addItem(
        state.seating.Detail[seat].username + QStringLiteral("退出了游戏 ") +
        QStringLiteral("%1:%2:%3").arg(now.hour()).arg(now.minute()).arg(now.second()));
    form.Sysmsg[1].clear();
    state.seats[seat].UserName.clear();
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
    state.clock.TurnSecondsLeft = state.clock.AwayRestore ? 1 : (quickClock ? 10 : 15);
    form.Number.setCaption(QString::number(state.clock.TurnSecondsLeft));
    QPalette palette = form.Number.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    form.Number.setPalette(palette);
    form.Number.show();
    ZOrder(form.Number);
    form.Time_Img.show();
    ZOrder(form.Time_Img);
    form.lblBeishu.hide();
    form.lblDifen.hide();
}

} // namespace

bool NamesPlayer(const QString& name, const QString& seatUserName) {
    return !name.trimmed().isEmpty() && name == seatUserName;
}

void StopStartCountdown(TableContext& ctx) {
    for (int i = 0; i <= 2; ++i)
        ctx.form.Picture_ani[i].hide();
    ctx.form.Timer_ani.setEnabled(false);
    ctx.state.table.StartAnimRunning = false;
}

void PlayerLeft(TableContext& ctx, const GamePacket& Msg) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    form.LblShuffle.hide();
    form.ImgShuffle.hide();
    state.shuffle.ShuffleWanted = false;
    state.shuffle.ShuffleShown = false;
    form.WebBrowser2.hide();
    const QString name = DepartedName(Msg);
    if (NamesPlayer(name, state.seats[0].UserName))
        EndProgram();
    for (int seat = 1; seat < kSeatCount; ++seat) {
        if (NamesPlayer(name, state.seats[seat].UserName))
            EmptySeat(ctx, seat);
    }
    if (state.seating.WaitStatePending)
        EnterWaitingState(ctx, ReadU8(Msg, kQuickClockByte) == 1);
    if (!form.TimerKeepAlive.Enabled())
        form.TimerKeepAlive.setEnabled(true);
    if (ctx.state.table.StartAnimRunning)
        StopStartCountdown(ctx);
}

void Notice(TableContext& ctx, const GamePacket& Msg) {
    ctx.waits.SleepSeconds(2); // no event runs, so nothing can change the table meanwhile
    ctx.otherExit.ShowNotice(ReadGbkText(Msg, 16, 215));
    ctx.state.shop.g_start_buy_flg = false;
}

void ReadyMark(TableContext& ctx, const GamePacket& Msg) {
    const QString name = ReadSingleByteText(Msg, 16, 31);
    if (ReadU8(Msg, kReadyByte) == 1) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (!ctx.form.Nid[seat].Caption().isEmpty() &&
                NamesPlayer(name, ctx.state.seats[seat].UserName)) {
                ctx.form.OK[seat].show();
                ZOrder(ctx.form.OK[seat]);
            }
        }
    }
    if (!ctx.state.hand.HandDealt && OthersReady(ctx))
        PrepareTable(ctx);
}

void StartCountdown(TableContext& ctx, const GamePacket& Msg) {
    if (ReadU8(Msg, kCountdownByte) != kCountdownStart)
        return;
    ZOrder(ctx.form.Picture_ani[0]);
    ctx.form.Picture_ani[0].show();
    ctx.state.table.StartAnimRunning = true;
    ctx.form.Timer_ani.setInterval(1500);
    ctx.form.Timer_ani.setEnabled(true);
}

} // namespace corvana
