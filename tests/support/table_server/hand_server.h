#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/packet_link.h"
#include "support/table_server/stand_in_goods.h"
#include "support/table_server/stand_in_match_play.h"
#include "support/table_server/stand_in_match_runs.h"
#include "support/table_server/stand_in_prizes.h"
#include "support/table_server/stand_in_shop.h"
#include "support/table_server/stand_in_winnings.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <optional>
#include <vector>

namespace corvana::test {

struct HandServerOptions {
    quint8 humanMask = 1;
    quint32 seed = 1;
    int turnSeconds = 15; // sent in the login reply
    int moveDelayMs = 0;  // pause before each message, so a person can follow the computer seats
    // How many hands are dealt, each after the client's ready message (the first too: the
    // player presses the start button); 0: no end.
    int hands = 1;
    // The first hand is dealt right after the login, as if the client had said it was ready at
    // once: for runs in which nobody presses the start button, which has no clock before the
    // first hand.
    bool dealAtLogin = false;
    // Above 0: the connection drops right after the client's play with this number, before
    // the server answers it (DropClient).
    int dropAfterPlay = 0;
    // The computer seats chat now and then (HandGame).
    bool seatsChat = false;
    // The client owns goods: a goods list after the login, a goods update before each next
    // hand (StandInGoods).
    bool goods = false;
    // With goods, the client buys cigarettes at this price and declares its stake per hand
    // (StandInShop); the test lobby's catalogue asks the same.
    qint64 cigarettePrice = 10;
    // The room has a jackpot the client may ask for, and each hand ends with a bigger jackpot
    // and the award notice (StandInPrizes). Coins change and marquee lines run after the login
    // and each hand, and the prize ranking answers the client's requests (StandInWinnings).
    bool prizes = false;
    // Where the site serves the room's tournament configuration (StandInTournament); the
    // server names it after the login and gives its clock, then lists the runs
    // (StandInMatchRuns), answers ranking requests and announces between hands the champions
    // of the matches that have ended since.
    // Empty: the room has no tournaments.
    QString matchConfigUrl{};
    // The player takes part in the room's tournaments (StandInMatchPlay, with a configuration):
    // his runs after the run list, his sign-ups answered, each match started at its start time
    // and a match of his ended after his hands.
    bool matchRuns = false;
    // Seconds from the login to the first run's match.
    int firstMatchInSeconds = StandInMatchRuns::kFirstMatchInSeconds;
    // The advert page the login reply names (empty: none).
    QString advertUrl{};
    // Above 0: before each next hand the seats are shuffled: a table status starts the client's
    // seat-shuffle notice, and this many milliseconds later the status of the ready hand ends it
    // and the hand is dealt.
    int shuffleNoticeMs = 0;
};

// A game server on the loopback interface that plays hands with the client that connects:
// it accepts the login, seats the client and three computer players, and then lets a HandGame
// deal, call and play, judging every packet the client sends. Each hand, the first included, is
// dealt when the client says it is ready, until the hands of the options are played. A client that
// logs in again, at any moment and with or without a leave first, sits down at a new table, whose
// hands come from the next seed.
class HandServer : public QObject {
    Q_OBJECT

public:
    explicit HandServer(HandServerOptions options, QObject* parent = nullptr);

    bool Listen(quint16 port = 0);
    quint16 Port() const { return link_.Port(); }

    // Drops the client's connection, as a network failure would. What the server still has to
    // say waits until the client is back with a reconnect message the server accepts: its
    // sequence bytes those of the last message that carried them, its hand id the deal's.
    void DropClient();
    int Reconnections() const { return reconnections_; }

    // Set once the login arrived.
    const HandGame* Game() const { return game_ ? &*game_ : nullptr; }
    // Set once the login arrived in a room with tournaments.
    const StandInMatchRuns* MatchRuns() const { return runs_ ? &*runs_ : nullptr; }
    const std::vector<GamePacket>& Received() const { return received_; }
    const std::vector<GamePacket>& Sent() const { return sent_; }
    // The client's packets refused: those the game judged and the purchase messages.
    qsizetype RefusedCount() const;

signals:
    // The last settlement message of hand number hand (from 1) has gone out.
    void HandOver(int hand);
    // A packet of the client broke the rules and was ignored.
    void Refused(const QString& why);
    // The client came back after a drop and the hand goes on.
    void Reconnected();
    // The client said it is ready for the next hand: the player pressed the start button
    // before the first hand, or the client has read the whole settlement.
    // hand: the hands dealt so far (0 before the first); the ready message may arrive before the
    // server has sent the last of what follows that hand's settlement.
    void ClientReady(int hand);
    // The client's login was accepted: the first, or a new one after it left the table.
    void ClientLoggedIn();
    // The client sent its leave message.
    void ClientLeft();
    // The client's turn has come, to call or (playing) to play: the last packet that gives it
    // the turn has gone out.
    void ClientTurn(bool playing);
    // A chat message of the client of kind (byte 9) was taken.
    void ClientChat(int kind);
    // A line of the shop's log: "buy N cigarettes" and "stake N" for each purchase and stake
    // taken, "prize ranking sent" for each prize ranking asked for and sent, and
    // "hand N stake S" at each settlement, S the last stake declared (0: none). The
    // settlement message has no field for the stake, so the log is where it shows.
    void ShopLog(const QString& line);
    // A line of the tournaments' log: "sign up for run N" for each sign-up request, "ranking of
    // run N" for each ranking sent and "run N started" for each match started, so a run can tell
    // the player's requests arrived.
    void MatchLog(const QString& line);

private:
    void Handle(const GamePacket& packet);
    // The next hand, after the seat-shuffle notice when the options ask for one.
    void DealAfterShuffle(std::vector<GamePacket> dealt);
    void Reconnect(const GamePacket& packet);
    // The ranking of the run the client asks for, or a refusal for a run the list lacks.
    void AnswerRankRequest(const GamePacket& packet);
    void AnswerPurchase(const GamePacket& packet);
    // Why a reconnect message cannot be accepted; empty when it can.
    QString ReconnectFault(const GamePacket& packet) const;
    void Queue(std::vector<GamePacket> packets);
    // Marks a turn of the client that is new since the last one told, to be told once the
    // packets queued up to it have gone out.
    void TellClientTurn();
    void TurnArrives();
    void SendNext();
    // Once a second: the matches whose start time has come start.
    void StartDueMatches();

    HandServerOptions options_;
    PacketLink link_;
    std::optional<HandGame> game_;
    StandInGoods goods_;
    StandInPrizes prizes_;
    std::optional<StandInMatchRuns> runs_;
    std::optional<StandInMatchPlay> play_;
    StandInWinnings winnings_;
    StandInShop shop_;
    int shopRefusals_ = 0;
    std::deque<GamePacket> outbox_;
    QTimer sendTimer_;
    QTimer matchClock_;
    std::vector<GamePacket> received_;
    std::vector<GamePacket> sent_;
    // The connection dropped, or a new one has not logged in or asked to be taken back yet.
    bool outboxHeld_ = false;
    int clientPlays_ = 0;
    int reconnections_ = 0;
    bool clientTurnTold_ = false;
    struct TurnOnItsWay {
        bool playing;
        size_t packetsLeft; // packets to go out before the client has its turn
    };
    std::optional<TurnOnItsWay> turnOnItsWay_;
    bool dealDeferred_ = false; // the next hand's deal waits for the shuffle notice to end
    int tables_ = 0;            // logins taken: each seats the client at a new table
};

} // namespace corvana::test
