#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/jackpot.h"
#include "shop/own_prize.h"
#include "shop/prize_bar.h"

#include <random>

namespace corvana {

void WirePrize(ClientAssembly& app) {
    PrizeContext& prize = app.prize;
    prize.uniform = [&random = app.random] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(random);
    };
    RecordsWindows& records = app.records;
    prize.steps.showScoreSheet = [&records] { records.ShowScore(); };

    MainForm& form = app.form;
    SideWindowRegistry& panels = app.table.sideWindows;
    panels.Register(SideWindowId::Pic_buy, [&form]() -> QWidget* { return &form.Pic_buy; });
    panels.Register(SideWindowId::Pic_chipinfo,
                    [&form]() -> QWidget* { return &form.Pic_chipinfo; });
    panels.Register(SideWindowId::Pic_prizesort,
                    [&form]() -> QWidget* { return &form.Pic_prizesort; });

    ClientState& state = app.state;
    app.leave.Steps().initPrizeUI = [&form, &state] { initPrizeUI(form, state); };
    PumpSteps& steps = app.pump.Steps();
    steps.ShowPrizePool = [&prize] { ShowPrizePool(prize); };
    steps.RollMyPrize = [&prize] { RollMyPrize(prize); };
}

} // namespace corvana
