#include "shop/prize_notice.h"

#include "platform/leading_number.h"
#include "shop/jackpot.h"
#include "shop/jade_award.h"
#include "shop/prize_context.h"
#include "state/client_state.h"

#include <cmath>

namespace corvana {
namespace {

constexpr double kLeastOwnPrizeShown = 1000;

} // namespace

void ApplyPrizeNotice(PrizeContext& table, double ownPrize, const QString& jadeText) {
    PrizeState& prize = table.state.prize;
    // A value that is no finite number counts as no prize.
    const bool shown = std::isfinite(ownPrize) && ownPrize >= kLeastOwnPrizeShown;
    // The server sends this notice after every hand, so each one decides: one without an own
    // prize also drops a prize that a notice arriving after its hand's end left due, which the
    // next hand would otherwise roll as a banner of "0". A roll already under way shows its
    // amount to the end: it ends itself and drops the prize then.
    const bool rolling = prize.MyPrizeDue && prize.MyPrizeRolling;
    if (shown || !rolling) {
        prize.NewMyPrize = shown ? ownPrize : 0;
        prize.MyPrizeDue = shown;
    }
    prize.JadeNumText = jadeText;
    if (LeadingNumber(jadeText) > 0)
        ShowJadeNum(table);
    if (shown)
        return;
    // Without an own prize the jackpot's roll ends; the bar shows the value it was rolling to,
    // not the digits it had reached.
    if (prize.PoolRolling) {
        prize.PoolRolling = false;
        ShowPrizePool(table);
    }
}

} // namespace corvana
