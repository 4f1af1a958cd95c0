#include "shop/after_hand_sequence.h"

#include "platform/clock.h"
#include "protocol/seating_messages.h"
#include "protocol/send_msg.h"
#include "shop/jade_award.h"
#include "state/client_state.h"

namespace corvana {

void AfterHandSequence::HideJadeShow() {
    PrizeState& prize = table_.state.prize;
    if (table_.clock.NowMs() - prize.JadeShownTime < kJadeShowMs)
        return;
    HideJadeAward(table_);
    if (prize.MyPrizeDue) {
        steps_.startOwnPrizeRoll();
        prize.JadeActive = false;
        return;
    }
    if (prize.ScoreDue) {
        steps_.showScoreSheet();
        prize.ScoreDue = false;
        prize.MyPrizeDue = false;
    }
    prize.JadeActive = false;
}

void AfterHandSequence::ShowScoreAfterPrize() {
    PrizeState& prize = table_.state.prize;
    const qint64 dueSince = table_.state.settle.ScoreDueTime;
    if (!prize.ScoreDue || table_.clock.NowMs() - dueSince <= kScoreShowDelayMs)
        return;
    if (!OwnPrizeShown() && prize.MyPrizeDue && !prize.JadeActive) {
        // The roll's end shows the sheet, which stays due until then.
        steps_.startOwnPrizeRoll();
        HideJadeAward(table_);
        return;
    }
    if (prize.JadeActive || prize.MyPrizeDue || prize.ReadyDue)
        return;
    steps_.hideOwnPrize();
    steps_.showScoreSheet();
    prize.ScoreDue = false;
}

void AfterHandSequence::StopJadeNum() {
    PrizeState& prize = table_.state.prize;
    if (prize.JadeActive) {
        // The award stays on screen until its own time is up; only its digits stop. A later
        // notice may have left a count the cells cannot hold: they keep what they show, and the
        // ready message is armed all the same.
        ShowJadeDigits(table_);
        prize.JadeActive = false;
    } else if (prize.MyPrizeDue) {
        steps_.settleOwnPrize();
        prize.MyPrizeDue = false;
    }
    prize.ReadyDue = true;
    prize.ReadyTime = table_.clock.NowMs();
}

void AfterHandSequence::SendReadyAfterPrize() {
    ClientState& state = table_.state;
    PrizeState& prize = state.prize;
    const qint64 now = table_.clock.NowMs();
    if (now - prize.ReadyTime < kReadyStepMs)
        return;
    if (prize.MyPrizeDue) {
        HideJadeAward(table_);
        steps_.settleOwnPrize();
        prize.MyPrizeDue = false;
        prize.ReadyTime = now;
        return;
    }
    if (prize.ScoreDue) {
        steps_.hideOwnPrize();
        steps_.showScoreSheet();
        prize.ScoreDue = false;
        prize.ReadyTime = now;
        return;
    }
    HideJadeAward(table_);
    steps_.hideOwnPrize();
    prize.ReadyDue = false;
    // The seat is read now: it may have changed since the sequence was armed.
    GamePacket ready = BuildReadyPacket(state.seats[0].SeatMask);
    SendMsg(state.net, ready, state.seats[0].UserName);
}

bool AfterHandSequence::OwnPrizeShown() const {
    return steps_.ownPrizeShown();
}

} // namespace corvana
