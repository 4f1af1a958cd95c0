#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

// The prize side of the table: the jackpot on the prize bar, the own prize of the last hand,
// the jade award, and the after-hand sequence that shows them, then the score sheet, then
// tells the server the player is ready. Times are monotonic milliseconds of the client's clock.
struct PrizeState {
    // Jackpot on the bar and its digit roll.
    double NewPrizePool = 0;
    bool PoolRolling = false;
    quint8 PoolDigitsSettled = 0; // positions settled, counted from the units digit
    quint8 PoolRollDigit = 0;     // the running position's counting digit, 0 to 10
    qint64 PoolStepTime = 0;

    // Own prize of the last hand and its roll on the banner.
    double NewMyPrize = 0;
    bool MyPrizeRolling = false;
    quint8 ReMyPrizeWeiState = 0;
    qint64 RefreshMyPrizeTime = 0;
    bool MyPrizeDue = false; // an own prize waits to be shown

    // Jade award.
    QString JadeNumText;
    bool JadeShown = false;  // on screen: the pump hides it after its time
    bool JadeActive = false; // in progress: holds back the own prize and the score sheet
    qint64 JadeShownTime = 0;

    // After-hand sequence. The settlement sets ScoreDue (and the settle state's ScoreDueTime).
    bool ScoreDue = false;
    bool ReadyDue = false;
    qint64 ReadyTime = 0; // start of the ready sequence's current wait

    // Stake limit of the player's room.
    qint32 RoomChipMax = 0;
};

} // namespace corvana
