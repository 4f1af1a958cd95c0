#pragma once

#include "shop/prize_context.h"

#include <QtGlobal>

namespace corvana {

// The own-prize banner's operations and the score sheet, which live with the prize bar and the
// records windows.
struct AfterHandSteps : HookGroup {
    using HookGroup::HookGroup;

    // The banner rolls its digits to NewMyPrize.
    Required<void()> startOwnPrizeRoll{*this, "AfterHandSteps::startOwnPrizeRoll"};
    // The banner shows NewMyPrize at once.
    Required<void()> settleOwnPrize{*this, "AfterHandSteps::settleOwnPrize"};
    // The banner and its digits stop and hide.
    Required<void()> hideOwnPrize{*this, "AfterHandSteps::hideOwnPrize"};
    // The banner is on screen.
    Required<bool()> ownPrizeShown{*this, "AfterHandSteps::ownPrizeShown"};
    // The hand's sheet, centred over the main window.
    Required<void()> showScoreSheet{*this, "AfterHandSteps::showScoreSheet"};
};

// After a hand the table shows, one after the other, the jade award, the roll of the player's
// own prize and the score sheet; once the player presses the start button (or the between-hands
// clock runs out) whatever still runs is settled, a sheet not yet seen is shown, and the server
// is told the player is ready. The pump runs the three waiting steps on every tick while their
// flags are set; every wait is measured from a time stamp, so a step acts on the first tick
// after its wait.
class AfterHandSequence {
public:
    // After the settlement the sheet waits this long before it shows: the hand's last cards and
    // the opponents' remaining hands stay in view for a moment first.
    static constexpr qint64 kScoreShowDelayMs = 2000;
    static constexpr qint64 kJadeShowMs = 5000;
    static constexpr qint64 kReadyStepMs = 2000;

    // The steps join hooks.
    AfterHandSequence(PrizeContext& prize, HookCheck& hooks) : table_(prize), steps_(hooks) {}

    AfterHandSteps& Steps() { return steps_; }
    const AfterHandSteps& Steps() const { return steps_; }

    // While the award is on screen (JadeShown): after kJadeShowMs it goes and the own prize's
    // roll follows, or else the sheet.
    void HideJadeShow();
    // While the sheet is due (ScoreDue): more than kScoreShowDelayMs after the settlement it
    // starts the own prize's roll that nothing else started, or shows the sheet when nothing
    // holds it back.
    void ShowScoreAfterPrize();
    // The start button and the between-hands clock: the jade digits and the own prize stop on
    // their values and the ready message is armed.
    void StopJadeNum();
    // While the ready message waits (ReadyDue): in steps of kReadyStepMs the own prize shows
    // settled, then a sheet still due, then the message goes out with the seat of that moment.
    void SendReadyAfterPrize();

private:
    bool OwnPrizeShown() const;

    PrizeContext& table_;
    AfterHandSteps steps_;
};

} // namespace corvana
