#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>
#include <array>
#include <vector>

namespace corvana::test {

// The player's part in the room's tournaments (the runs of StandInTournament's definitions):
// after the login the server names the runs the player is signed up for and answers each
// sign-up request; after the first hand run 101's match starts, the player learns his place
// and is signed out of run 102; after the second hand the match ends with his final place.
class StandInMatchRuns {
public:
    struct Run {
        qint32 id;
        qint32 start; // seconds since 1970; only its time of day counts
    };
    // The runs of the room with their current starts, as the run list gives them.
    static constexpr std::array kRuns{Run{101, 20 * 3600}, Run{102, 21 * 3600},
                                      Run{103, 22 * 3600}};
    static constexpr qint32 kSignedUp = 40;  // players signed up for each run
    static constexpr qint32 kPool = 10000;   // each run's prize pool
    static constexpr qint32 kFinalPlace = 2; // the player's place in run 101
    static constexpr qint32 kFinalScore = 360;

    // The runs the player takes part in: 101 and 102.
    GamePacket MyList() const;
    // The answer to the client's sign-up request: signed up for the run's current start, or
    // refused for a run the room does not have.
    GamePacket SignUpAnswer(const GamePacket& request) const;
    // What follows the settlement of hand number hand (from 1).
    std::vector<GamePacket> AfterHand(int hand) const;
};

} // namespace corvana::test
