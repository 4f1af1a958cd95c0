/*
 * Fills the after-hand sequence's banner steps and the pump's steps with lambdas that forward to
 * the prize context, the form, the records or the sequence itself, and routes the prize notice to
 * ApplyPrizeNotice. Every lambda holds references into the assembly, so the assembly must outlive
 * them. On leave and login, resets restart the jade task and clear any pending ready message, and
 * start-up runs the same jade initialisation.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/jade_award.h"
#include "shop/own_prize.h"
#include "shop/prize_notice.h"

namespace corvana {

void WireAfterHand(ClientAssembly& app) {
    AfterHandSequence& sequence = app.afterHand;
    AfterHandSteps& banner = sequence.Steps();
    PrizeContext& prize = app.prize;
    banner.startOwnPrizeRoll = [&prize] { StartOwnPrizeRoll(prize); };
    banner.settleOwnPrize = [&prize] { SettleOwnPrize(prize); };
    banner.hideOwnPrize = [&prize] { HideOwnPrize(prize); };
    // The own prize counts as shown while its picture widget is not hidden.
    banner.ownPrizeShown = [&form = app.form] { return !form.APNG_prize.isHidden(); };
    banner.showScoreSheet = [&records = app.records] { records.ShowScore(); };
    PumpSteps& steps = app.pump.Steps();
    steps.HideJadeShow = [&sequence] { sequence.HideJadeShow(); };
    steps.ShowScoreAfterPrize = [&sequence] { sequence.ShowScoreAfterPrize(); };
    steps.SendReadyAfterPrize = [&sequence] { sequence.SendReadyAfterPrize(); };
    app.noticeSteps.ownPrize = [&prize](double ownPrize, const QString& jade) {
        ApplyPrizeNotice(prize, ownPrize, jade);
    };
    app.resets.Add("jade award", ResetWhen::LeaveAndLogin, [&prize] { initJadeTask(prize); });
    // A ready message armed at one table would otherwise reach the next server, even one the
    // lobby sent the player to without a leave.
    app.resets.Add("ready message", ResetWhen::LeaveAndLogin, [&state = app.state.prize] {
        state.ReadyDue = false;
        state.ReadyTime = 0;
    });
    app.startup.initJadeTask = [&prize] { initJadeTask(prize); };
}

} // namespace corvana
