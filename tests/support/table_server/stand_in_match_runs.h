#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/server_packets.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace corvana::test {

// The runs of the stand-in server's tournaments: one run of each definition of its
// configuration (StandInTournament). Each run keeps one record of its current match (start,
// sign-ups) from which every message about it is written, so the run list, the sign-up counts,
// the sign-up answers and the rankings agree; every message gives the match's prize pool as the
// list's base, so the prizes the client works out read the same whichever message came last. The
// first run's match is due a while after the login, the others a few minutes apart; a match
// starts when its start time comes (StandInMatchPlay), the client is signed up for one only once
// he asks, and every run comes round again a period after its match (PeriodOf), with the same
// other players signed up. The champions the server announces are those of matches that ran
// while it was up and have ended: a match the client played as soon as it has ended, one that
// went on without him once its duration has passed by the server's clock; a match before the
// login is never announced.
class StandInMatchRuns {
public:
    struct Run {
        qint32 cid;
        qint32 start; // seconds since 1970, the server's clock
        qint32 duration;
        qint16 poolBase;     // the current match's prize pool
        qint16 signedUp = 0; // the client included while ownSignedUp
        bool ownSignedUp = false;
        bool running = false; // the current match has started
    };
    // A match that started while the server was up, for its champion's announcement.
    struct PlayedMatch {
        qint32 cid;
        qint32 start;
        qint32 end; // seconds since 1970, the server's clock
        QString champion;
        QString firstPrize;
    };

    // serverClock: the server's clock at the login; ownName: the client's nickname, which the
    // rankings place third; firstMatchIn: seconds from the login to the first run's match.
    StandInMatchRuns(qint64 serverClock, const QString& ownName,
                     qint32 firstMatchIn = kFirstMatchInSeconds);

    // A run list of these runs, in this order.
    static ServerPacket RunList(const std::vector<Run>& runs);

    const std::vector<Run>& Runs() const { return runs_; }
    const Run* Find(qint32 cid) const;

    // After the configuration and the clock: the run list, each run's sign-up count and pool,
    // the last run's pool again and the reminder.
    std::vector<GamePacket> Opening() const;
    // The client joins run cid's current match; false for a run the list does not hold.
    bool Join(qint32 cid);
    // Run cid's current match has started.
    void Start(qint32 cid);
    // Run cid's sign-up count and pool as they stand.
    GamePacket SignUpCount(qint32 cid) const;
    // Run cid's ranking in pages of six rows, the places in order, one row for each player
    // signed up; nullopt for a run the list does not hold.
    std::optional<std::vector<GamePacket>> RankingOf(qint32 cid) const;
    // Run cid moves on to its next match, a period after the current one, which opens for
    // sign-up without the client; now: the server's clock; ended: the current match has ended
    // with the client's last hand in it (otherwise it goes on without the client until its
    // duration has passed).
    std::vector<GamePacket> NextMatch(qint32 cid, qint64 now, bool ended);
    // What the server says between hands, now by its clock: the champion of each match that has
    // ended since the last time, in the order they ended.
    std::vector<GamePacket> AfterHand(qint64 now);
    // The matches that have started and whose champion is still to be announced.
    const std::vector<PlayedMatch>& Unannounced() const { return unannounced_; }

    static constexpr qint32 kRemindSeconds = 120;
    // Beyond the reminder, so the first run waits for a sign-up a while before the client signs
    // up by itself.
    static constexpr qint32 kFirstMatchInSeconds = 180;
    // How long after a match of run the next one starts: twice its duration, so that the match
    // before the one listed had ended when the server was started.
    static qint32 PeriodOf(const Run& run) { return 2 * run.duration; }
    static constexpr int kOwnPlace = 3;
    // The names of run's ranking, the client's own at kOwnPlace while he is signed up.
    std::vector<QString> RankingNames(const Run& run) const;
    // The score of place place (from 1).
    static qint32 ScoreOf(int place) { return 1000 - 25 * place; }

private:
    Run* FindRun(qint32 cid);

    std::vector<Run> runs_;
    std::vector<PlayedMatch> unannounced_;
    QString ownName_;
};

} // namespace corvana::test
