#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/server_packets.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace corvana::test {

// The runs of the stand-in server's tournaments: one run of each definition of its
// configuration (StandInTournament), the first starting a few minutes after the server's clock.
// After the login the server lists them with their sign-up counts, pools and the reminder;
// it answers a ranking request with the run's ranking in pages; between hands one run's match
// ends with a champion and the run moves on to its next match.
class StandInMatchRuns {
public:
    struct Run {
        qint32 cid;
        qint32 start; // seconds since 1970, the server's clock
        qint32 duration;
        qint16 poolBase;
        qint16 signedUp = 0;
    };

    // serverClock: the server's clock at the login; ownName: the client's nickname, which the
    // rankings place third.
    StandInMatchRuns(qint64 serverClock, const QString& ownName);

    // A run list of these runs, in this order.
    static ServerPacket RunList(const std::vector<Run>& runs);

    const std::vector<Run>& Runs() const { return runs_; }
    const Run* Find(qint32 cid) const;

    // After the configuration and the clock: the run list, each run's sign-up count, the last
    // run's pool and the reminder.
    std::vector<GamePacket> Opening() const;
    // Run cid's ranking in pages of six rows, the places in order; nullopt for a run the list
    // does not hold.
    std::optional<std::vector<GamePacket>> RankingOf(qint32 cid) const;
    // What follows hand number hand (from 1): the match of run hand mod 3 ends with a champion
    // and the run's next match is announced with its first sign-ups. The first run's match
    // ends third, so the player's own match (StandInMatchPlay) runs undisturbed before it.
    std::vector<GamePacket> AfterHand(int hand);

    static constexpr qint32 kRemindSeconds = 120;
    static constexpr int kOwnPlace = 3;
    // The names of the ranking, the client's own at kOwnPlace.
    std::vector<QString> RankingNames() const;
    // The score of place place (from 1).
    static qint32 ScoreOf(int place) { return 1000 - 60 * place; }

private:
    std::vector<Run> runs_;
    QString ownName_;
};

} // namespace corvana::test
