#pragma once

#include "controls/kit/manual_timer_driver.h"
#include "net/pump.h"
#include "platform/clock.h"
#include "shop/jackpot.h"
#include "shop/own_prize.h"
#include "shop/prize_bar.h"
#include "shop/prize_context.h"
#include "shop/prize_text.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/window_layout.h"
#include "table/window_setup.h"

#include <QSize>

namespace corvana::test {

inline constexpr QSize kFullScreen{1024, 768};
inline constexpr QSize kFramedScreen{1280, 1024};
inline constexpr QSize kSmallScreen{1024, 600};

// The table window laid out for a screen, its prize bar laid out as start-up does, on a clock
// moved by hand that also drives the sprite cells' frame timers.
struct PrizeFixture {
    explicit PrizeFixture(QSize screen = kFullScreen) {
        clock.Advance(kStartMs);
        ApplyWindowLayout(form, state.table, ChooseWindowLayout(screen));
        form.show();
        initPrizeUI(form, state);
        ctx.steps.showScoreSheet = [this] { ++sheetsShown; };
        ctx.steps.uniform = [this] { return draw; };
    }

    // Milliseconds since the table was built.
    qint64 Elapsed() const { return clock.NowMs() - kStartMs; }

    // One pump tick: time moves on by the pump's interval, then the prize steps whose flags are
    // set run in the pump's order.
    void Tick() {
        driver.Advance(Pump::kTickMs);
        if (state.prize.PoolRolling)
            ShowPrizePool(ctx);
        if (state.prize.MyPrizeRolling)
            RollMyPrize(ctx);
    }

    static constexpr qint64 kStartMs = 100000;

    ManualClock clock;
    ManualTimerDriver driver{clock};
    ClientState state;
    MainForm form{&driver};
    double draw = 0.5;
    int sheetsShown = 0;
    HookCheck hooks;
    PrizeContext ctx{form, state, clock, PrizeSteps(hooks)};
};

} // namespace corvana::test
