#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>
#include <vector>

namespace corvana::test {

// The prize side the stand-in server gives the client: the room's jackpot when asked, and after
// each hand a bigger jackpot and then the hand's award, which meets the jackpot's roll under
// way: in turn jade with an own prize, jade alone (no own prize: the roll ends at once on the
// new value), an own prize alone.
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
