#include "away_mode.h"

#include "controls/kit/key_events.h"
#include "platform/lobby_link.h"
#include "play/table_context.h"
#include "play/turn_clock.h"
#include "state/client_state.h"
#include "table/chu_pai.h"
#include "table/main_form.h"
#include "table/other_exit_notice.h"

namespace corvana {
namespace {

constexpr qint16 kF1 = 112;

using enum SideWindowId;

// What each way of going away does with the side windows, in order; {window, true} unloads.
constexpr PutAwayStep kClockAway[] = {{Information, true}, {Talk}, {VosSet, true},
                                      {frmExit, true},     {Hero}, {Score}};
// On the table surface the speech bubbles go between these two.
constexpr PutAwayStep kSurfaceBossKeyFirst[] = {
    {Information, true}, {Talk}, {VosSet, true}, {frmExit, true}};
constexpr PutAwayStep kSurfaceBossKeyThen[] = {{Hero}, {Score}, {huifu}, {rule}};
constexpr PutAwayStep kChatBossKey[] = {{huifu},       {rule},     {exchangeFrm}, {frmExit},
                                        {frmBiaoqing}, {FrmGoods}, {FrmVip},      {Hero},
                                        {Information}, {Score},    {Talk},        {VosSet}};
constexpr PutAwayStep kTickerBossKey[] = {
    {Information, true}, {Talk}, {VosSet}, {frmExit, true}, {Hero}, {Score}, {huifu}, {rule},
    {frmBiaoqing}};

// The toolbar's minimise hides the illegal-play notice between these two.
constexpr PutAwayStep kMinimiseFirst[] = {
    {Hero}, {Score}, {Talk}, {rule}, {frmBiaoqing}, {VosSet}, {frmExit}, {FrmGoods}, {exchangeFrm}};
constexpr PutAwayStep kMinimiseThen[] = {{FrmVip}, {huifu}};

// The notice is the program's one copy, so taking it away is hiding it.
void HideNotice(TableContext& ctx) {
    if (ctx.chuPai && ctx.chuPai->isVisible())
        ctx.chuPai->hide();
}

void MinimiseBoth(TableContext& ctx) {
    ctx.form.showMinimized();
    ctx.lobby.MinimizeLobby();
}

} // namespace

void PutTableAway(TableContext& ctx) {
    ctx.sideWindows.PutAway(kClockAway);
    HideNotice(ctx);
    MinimiseBoth(ctx);
}

void MinimiseTable(TableContext& ctx) {
    ctx.form.showMinimized();
    ctx.sideWindows.PutAway(kMinimiseFirst);
    HideNotice(ctx);
    ctx.sideWindows.PutAway(kMinimiseThen);
}

void Pic1_KeyDown(TableContext& ctx, qint16 keyCode) {
    if (keyCode != kF1)
        return;
    ctx.state.table.BossKeyDown = true;
    ctx.sideWindows.PutAway(kSurfaceBossKeyFirst);
    ctx.sideWindows.UnloadSpeakBoxes();
    ctx.sideWindows.PutAway(kSurfaceBossKeyThen);
    HideNotice(ctx);
    EnterAwayMode(ctx.state.clock);
    MinimiseBoth(ctx);
}

void Chat_KeyDown(TableContext& ctx, qint16 keyCode) {
    if (keyCode != kF1)
        return;
    HideNotice(ctx);
    ctx.otherExit.Hide();
    ctx.sideWindows.PutAway(kChatBossKey);
    EnterAwayMode(ctx.state.clock);
    MinimiseBoth(ctx);
}

void Sysmsg_KeyDown(TableContext& ctx, qint16 keyCode) {
    if (keyCode != kF1)
        return;
    ctx.state.table.BossKeyDown = true;
    ctx.sideWindows.PutAway(kTickerBossKey);
    ctx.form.showMinimized();
    ctx.state.clock.TurnSeconds = 0;
    ctx.lobby.MinimizeLobby();
}

} // namespace corvana
