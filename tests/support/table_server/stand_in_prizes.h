#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>
#include <vector>

namespace corvana::test {

// The prize side the stand-in server gives the client: the room's jackpot when asked, and after
// each hand a bigger jackpot and the hand's award in turn: jade with an own prize, jade alone,
// an own prize alone.
class StandInPrizes {
public:
    GamePacket Jackpot() const;
    // What follows the settlement of hand number hand (from 1).
    std::vector<GamePacket> AfterHand(int hand);

    static constexpr qint64 kFirstJackpot = 9999;

private:
    qint64 jackpot_ = kFirstJackpot;
};

} // namespace corvana::test
