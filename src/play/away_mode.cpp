/*
 * Carries out the table's ways of getting out of sight: the clock's away step, the toolbar's
 * minimise button and the F1 boss key in three places. Each runs a side-window action and
 * minimises the main form; away mode and the boss keys also minimise the lobby. F1 on the surface
 * and on the ticker sets BossKeyDown. The surface and the chat box enter away mode on the clock,
 * while the ticker only zeroes the turn seconds.
 */
#include "away_mode.h"

#include "controls/kit/key_events.h"
#include "platform/lobby_link.h"
#include "play/table_context.h"
#include "play/turn_clock.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

constexpr qint16 kF1 = 112;

void MinimiseBoth(TableContext& ctx) {
    ctx.form.showMinimized();
    ctx.lobby.MinimizeLobby();
}

} // namespace

void PutTableAway(TableContext& ctx) {
    ctx.sideWindows.Run(SideWindowAction::ClockAway);
    MinimiseBoth(ctx);
}

void MinimiseTable(TableContext& ctx) {
    ctx.form.showMinimized();
    ctx.sideWindows.Run(SideWindowAction::ToolbarMinimise);
}

void Pic1_KeyDown(TableContext& ctx, qint16 keyCode) {
    if (keyCode != kF1)
        return;
    ctx.state.table.BossKeyDown = true;
    ctx.sideWindows.Run(SideWindowAction::SurfaceBossKey);
    EnterAwayMode(ctx.state.clock);
    MinimiseBoth(ctx);
}

void Chat_KeyDown(TableContext& ctx, qint16 keyCode) {
    if (keyCode != kF1)
        return;
    ctx.sideWindows.Run(SideWindowAction::ChatBossKey);
    EnterAwayMode(ctx.state.clock);
    MinimiseBoth(ctx);
}

void Sysmsg_KeyDown(TableContext& ctx, qint16 keyCode) {
    if (keyCode != kF1)
        return;
    ctx.state.table.BossKeyDown = true;
    ctx.sideWindows.Run(SideWindowAction::TickerBossKey);
    ctx.form.showMinimized();
    ctx.state.clock.TurnSeconds = 0;
    ctx.lobby.MinimizeLobby();
}

} // namespace corvana
