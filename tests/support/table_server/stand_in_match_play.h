#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/stand_in_match_runs.h"

#include <QtGlobal>
#include <map>
#include <vector>

namespace corvana::test {

// The player's part in the room's tournaments (the runs of StandInMatchRuns): he is in the runs
// he has signed up for, and every sign-up request is answered. A match starts when its start time
// comes: with the player, who learns his place, or else without him, and the run moves on to its
// next match. A match the player is in ends after it has run through kHandsPerMatch of his hands:
// the server sends its final ranking, then the player's final place (the same as in the ranking),
// the end, and the run's next match.
class StandInMatchPlay {
public:
    static constexpr int kHandsPerMatch = 2;

    explicit StandInMatchPlay(StandInMatchRuns& runs);

    // The runs the player is in.
    GamePacket MyList() const;
    // The answer to the client's sign-up request: signed up for the run's current match, or
    // refused for a run the room does not have.
    GamePacket SignUpAnswer(const GamePacket& request);
    // The matches whose start time has come by now (seconds of the server's clock) start.
    std::vector<GamePacket> StartsDue(qint64 now);
    // What follows the settlement of a hand, now by the server's clock.
    std::vector<GamePacket> AfterHand(qint64 now);

private:
    StandInMatchRuns& runs_;
    std::map<qint32, int> handsPlayed_; // of the running matches the player is in, by run
};

} // namespace corvana::test
