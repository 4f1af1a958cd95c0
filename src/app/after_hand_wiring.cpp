#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/jade_award.h"
#include "shop/prize_notice.h"

namespace corvana {

void WireAfterHand(ClientAssembly& app) {
    AfterHandSequence& sequence = app.afterHand;
    sequence.Steps().showScoreSheet = [&records = app.records] { records.ShowScore(); };
    PumpSteps& steps = app.pump.Steps();
    steps.HideJadeShow = [&sequence] { sequence.HideJadeShow(); };
    steps.ShowScoreAfterPrize = [&sequence] { sequence.ShowScoreAfterPrize(); };
    steps.SendReadyAfterPrize = [&sequence] { sequence.SendReadyAfterPrize(); };
    app.noticeSteps.ownPrize = [&table = app.prizeTable](double ownPrize, const QString& jade) {
        ApplyPrizeNotice(table, ownPrize, jade);
    };
    app.leave.Steps().initJadeTask = [table = app.prizeTable]() mutable { initJadeTask(table); };
}

} // namespace corvana
