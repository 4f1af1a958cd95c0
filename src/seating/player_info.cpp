/*
 * Handles the player-info packet and keeps each seat's view in step with it. PlayerInfo decodes
 * the packet, maps the player's seat mask to a display seat, copies the player's detail into
 * state.seating.Detail and draws the seat from that copy, counting the player in
 * state.hand.SeatedCount. PrepareTable sets session.TablePrepared; UnseatPlayer takes the count
 * back down and clears that flag. The table notice and table status handlers also use OthersReady,
 * PrepareTable, UnseatPlayer and StopShuffleDisplay.
 */
#include "player_info.h"

#include "controls/pictures/picture_resources.h"
#include "platform/lobby_link.h"
#include "play/table_context.h"
#include "play/table_reset.h"
#include "protocol/player_info_message.h"
#include "rules/seats.h"
#include "seating/seat_marks.h"
#include "seating/seating_steps.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"
#include "table/vip_badge.h"

namespace corvana {
namespace {

// An entry with no picture id loads nothing, so the control keeps whatever picture it had.
void LoadTablePicture(const QString& entry, ImageControl& target) {
    if (const auto id = PictureIdFromEntry(entry))
        LoadResPicture(*id, u"GIF", target);
}

void SetForeground(KitLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// Reads Detail[seat], so the packet's detail must be stored there first; the name reads "[prefix]
// name", so prefix A and name bob give "[A] bob".
void ShowNameAndMoney(TableContext& ctx, int seat, int head) {
    MainForm& form = ctx.form;
    const PlayerDetail& detail = ctx.state.seating.Detail[seat];
    LoadTablePicture(ctx.state.pictures.HeadPicId[head], form.Tou[seat]);
    form.Nid[seat].setCaption(QStringLiteral("[") + detail.NamePrefix + QStringLiteral("] ") +
                              detail.username);
    form.Cash[seat].setCaption(QString::number(detail.Coins) + QStringLiteral("金币"));
    form.Level[seat].setCaption(detail.SeatTitle);
    ZOrder(form.Nid[seat]);
    ZOrder(form.Cash[seat]);
    ZOrder(form.Level[seat]);
    ctx.state.seating.HandNames[seat] = {detail.username, QString::number(head)};
    if (const auto colour = NameColourOf(detail.vip))
        SetForeground(form.Nid[seat], *colour);
}

// The badge's tick count restarts on each call; a level with a badge picture sets the phase to 1
// and turns the badge animation on, and a level without one hides the badge and leaves the phase
// as it was.
void ShowBadge(TableContext& ctx, int seat) {
    ImageControl& badge = ctx.form.img_vip[seat];
    TableState& table = ctx.state.table;
    table.VipTicks[seat] = 0;
    const auto picture = VipBadgePicture(ctx.state.seating.Detail[seat].vip);
    if (!picture) {
        badge.hide();
        return;
    }
    LoadResPicture(static_cast<quint16>(*picture), u"GIF", badge);
    badge.show();
    ZOrder(badge);
    table.VipPhase[seat] = 1;
    table.VipAnimOn = true;
}

void BringWindowUp(TableContext& ctx) {
    ctx.form.showNormal();
    ctx.lobby.MinimizeLobby();
    ctx.form.activateWindow();
}

} // namespace

// Seat 0 is not checked; a hidden OK at any of seats 1 to 3 gives false.
bool OthersReady(TableContext& ctx) {
    for (int seat = 1; seat < kSeatCount; ++seat) {
        if (ctx.form.OK[seat].isHidden())
            return false;
    }
    return true;
}

void PrepareTable(TableContext& ctx) {
    ClearTableView(ctx);
    ResetGameData(ctx);
    ctx.state.session.TablePrepared = true;
}

void UnseatPlayer(TableContext& ctx, int seat) {
    MainForm& form = ctx.form;
    ctx.state.session.TablePrepared = false;
    ctx.state.hand.SeatedCount -= 1;
    form.OK[seat].hide();
    form.Tou[seat].setPicture(QPixmap());
    form.Nid[seat].setCaption(QString());
    form.Cash[seat].setCaption(QString());
    form.Level[seat].setCaption(QString());
}

void StopShuffleDisplay(TableContext& ctx) {
    ctx.form.TimerShuffle.setEnabled(false);
    ctx.form.LblShuffle.hide();
    ctx.form.ImgShuffle.hide();
    ctx.state.shuffle.ShuffleWanted = false;
    ctx.state.shuffle.ShuffleShown = false;
}

void PlayerInfo(TableContext& ctx, const SeatingSteps& steps, const GamePacket& Msg) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const PlayerInfoMessage info = DecodePlayerInfoMessage(Msg);
    // A packet flagged to be ignored changes nothing, not even the shuffle display.
    if (info.Ignore != 0)
        return;
    if (form.TimerShuffle.Enabled() || !form.LblShuffle.isHidden() || state.shuffle.ShuffleWanted)
        StopShuffleDisplay(ctx);
    form.WebBrowser2.hide();
    state.seating.LeaveOnStart = false;
    const QString& name = info.Detail.uid;
    // The own mask is set only on the first arrival while it is still 0, keeping bits 0 to 3 (0x13
    // gives 3), and it is set before DisplaySeat reads state.seats.
    if (state.seats[0].SeatMask == 0)
        state.seats[0].SeatMask = info.OwnSeatMask & 15;
    const int playerMask = info.PlayerSeatMask & 15;
    const int seat = DisplaySeat(state.seats, playerMask);
    if (seat == 0)
        ctx.state.table.AnNiuBlocked[2] = false;
    state.hand.SeatedCount += 1;
    if (state.hand.SeatedCount == 4 && !state.hand.HandDealt)
        BringWindowUp(ctx);
    state.seats[seat].UserName = name;
    state.seats[seat].UserId = info.UserId;
    // The own seat keeps the mask fixed above.
    if (seat != 0)
        state.seats[seat].SeatMask = static_cast<quint8>(playerMask);
    PlayerDetail& detail = state.seating.Detail[seat];
    detail = info.Detail;
    // The coin count picks the picture: 35000 coins picks ReadyPicId[1].
    LoadTablePicture(state.pictures.ReadyPicId[ReadyPicIndexOf(detail.Coins)], form.OK[seat]);
    if (info.Ready == 1) {
        form.OK[seat].show();
        ZOrder(form.OK[seat]);
    }
    if (!state.hand.HandDealt && OthersReady(ctx))
        PrepareTable(ctx);
    ShowNameAndMoney(ctx, seat, HeadIndexOf(detail.FaceId));
    steps.showSeatInRecords(seat, detail.username, form.Tou[seat].Picture());
    ShowBadge(ctx, seat);
    // If the OthersReady check above already prepared the table, TablePrepared is true, so the
    // fourth arrival adds no start line.
    if (state.hand.SeatedCount == 4 && !state.session.TablePrepared) {
        PrepareTable(ctx);
        form.Sysmsg[0].clear();
        form.Sysmsg[0].addItem(QStringLiteral("游戏将在15秒内开始"));
    }
}

} // namespace corvana
