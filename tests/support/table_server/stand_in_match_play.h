#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/stand_in_match_runs.h"

#include <QtGlobal>
#include <vector>

namespace corvana::test {

// The player's part in the room's tournaments (the runs of StandInMatchRuns): he is signed up
// for the first two runs, which the server names after the login, and every sign-up request is
// answered; after the first hand the first run's match starts, the player learns his place and
// leaves the second run; after the second hand the match ends: the server sends its final
// ranking, then the player's final place (the same as in the ranking), the end, and the run's
// next match.
class StandInMatchPlay {
public:
    // Signs the player up for his two runs; build it before the runs are listed.
    explicit StandInMatchPlay(StandInMatchRuns& runs);

    GamePacket MyList() const;
    // The answer to the client's sign-up request: signed up for the run's current match, or
    // refused for a run the room does not have.
    GamePacket SignUpAnswer(const GamePacket& request);
    // What follows the settlement of hand number hand (from 1).
    std::vector<GamePacket> AfterHand(int hand);

private:
    const StandInMatchRuns::Run& Played() const { return runs_.Runs()[0]; }
    const StandInMatchRuns::Run& LeftEarly() const { return runs_.Runs()[1]; }

    StandInMatchRuns& runs_;
};

} // namespace corvana::test
