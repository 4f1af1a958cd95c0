#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/stand_in_match_runs.h"

#include <QtGlobal>
#include <vector>

namespace corvana::test {

// The player's part in the room's tournaments (the runs of StandInMatchRuns): after the login
// the server names the runs the player is signed up for, the first two, and answers each
// sign-up request; after the first hand the first run's match starts, the player learns his
// place and is signed out of the second run; after the second hand the match ends: the server
// sends its final ranking, then the player's final place (the same as in the ranking) and the
// end.
class StandInMatchPlay {
public:
    explicit StandInMatchPlay(const StandInMatchRuns& runs) : runs_(runs) {}

    static constexpr qint32 kSignedUp = 40; // players signed up for each run
    static constexpr qint32 kPool = 10000;  // each run's prize pool

    GamePacket MyList() const;
    // The answer to the client's sign-up request: signed up for the run's current start, or
    // refused for a run the room does not have.
    GamePacket SignUpAnswer(const GamePacket& request) const;
    // What follows the settlement of hand number hand (from 1).
    std::vector<GamePacket> AfterHand(int hand) const;

private:
    const StandInMatchRuns::Run& Played() const { return runs_.Runs()[0]; }
    const StandInMatchRuns::Run& LeftEarly() const { return runs_.Runs()[1]; }

    const StandInMatchRuns& runs_;
};

} // namespace corvana::test
