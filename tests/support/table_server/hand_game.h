#pragma once

#include "protocol/game_packet.h"
#include "rules/card_code.h"
#include "rules/pai_type.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <random>
#include <vector>

namespace corvana::test {

// What kind byte 15 of a play message carries.
namespace played_kind {
inline constexpr int kGoesOn = 0;
inline constexpr int kClosedWinnerNext = 1; // the winner (byte 11) leads
inline constexpr int kClosedWinnerOut = 9;  // the winner (byte 120) has no cards left
inline constexpr int kClosedActorWins = 10; // nobody can beat the actor's play
} // namespace played_kind

// The points of one card: 5 for a five, 10 for a ten or a king.
int CardPoints(CardCode code);

// One hand at a table with one human seat (the client) and three computer seats, as the
// server sees it: two shuffled decks dealt 27 cards a seat, a calling round starting at the
// banker, then the tricks until one seat is left with cards. Computer seats follow with the hint
// search and lead with all cards of their lowest face. Every packet the client sends is judged
// against the rules; a packet that breaks them is refused and described in Violations().
//
// Before the first hand and after each settlement the client says it is ready (type 16, its
// seat, byte 15 = 1), once; Start() then deals the next hand from the same generator, a fresh
// shuffle with a new hand id. The client leaves the table with the same type and byte 15 = 0, at
// any moment; after that nothing more is dealt to it.
//
// The client may chat at any moment: each chat message is checked (ClientChatFault), a broken
// one is refused, the kinds of the others are kept in ClientChats(). With seatsChat the computer
// seats chat too, a few times a hand, before some of their moves: typed lines, whispers to the
// client, stock phrases and emoticons in turn, from a generator of their own so the cards dealt
// do not depend on it.
//
// Seats are server indexes 0 to 3, mask 1 << index.
struct HandChat {
    bool seatsChat = false;
    QByteArray clientName; // the login name, which phrases and emoticons carry
};

class HandGame {
public:
    static constexpr int kMostChatsPerHand = 4;

    HandGame(quint8 humanMask, quint32 seed, HandChat chat = {});

    // The deal for the human seat, the calling round and whatever the computer seats do until
    // the human seat has to decide. Deals the first hand, or the next once the client is ready.
    std::vector<GamePacket> Start();
    // The answer to one packet of the client.
    std::vector<GamePacket> OnClientPacket(const GamePacket& packet);

    // The hand dealt last is over (before the first deal there is none).
    bool IsOver() const {
        return handsDealt_ > 0 && (phase_ == Phase::Over || phase_ == Phase::Ready);
    }
    // The client has said it is ready for the next hand: the first, or the one after the hand
    // that is over.
    bool ClientReady() const { return phase_ == Phase::Ready; }
    // The human seat has to call, or to play, now.
    bool HumanToCall() const { return phase_ == Phase::Calling && turn_ == human_; }
    bool HumanToPlay() const { return phase_ == Phase::Playing && turn_ == human_; }
    // The client has left the table.
    bool ClientLeft() const { return left_; }
    int HandsDealt() const { return handsDealt_; }
    const QStringList& Violations() const { return violations_; }
    const std::array<std::vector<CardCode>, 4>& Hands() const { return hands_; }
    // The seat whose decision the game waits for, or -1.
    int Turn() const { return turn_; }
    // The kinds (byte 9) of the client's chat messages taken, in order.
    const std::vector<int>& ClientChats() const { return clientChats_; }

private:
    enum class Phase { Idle, Calling, Playing, Over, Ready };

    void Advance(std::vector<GamePacket>& out);
    void OpenCallTurn(std::vector<GamePacket>& out);
    void Call(int seat, int choice, CardCode card, std::vector<GamePacket>& out);
    void ComputerMove(std::vector<GamePacket>& out);
    void Play(int seat, std::vector<CardCode> cards, PaiType type, std::vector<GamePacket>& out);
    void Pass(int seat, std::vector<GamePacket>& out);
    void OpenTrick(int leader, std::vector<GamePacket>& out);
    void Settle(std::vector<GamePacket>& out);
    int HolderOf(CardCode card, int caller) const;

    GamePacket PlayedPacket(int actor, int next, int kind, const std::vector<CardCode>& cards,
                            PaiType type, int points, int winner = -1);
    void ClearHand();
    void SeatStatus(const GamePacket& packet);
    void Ready(const GamePacket& packet);
    bool CheckCall(const GamePacket& packet, int* choice, CardCode* card);
    bool CheckPlay(const GamePacket& packet, std::vector<CardCode>* cards, PaiType* type);
    void Refuse(const QString& why);
    // A chat message of the client: a broken one is refused, an accepted one goes back to the
    // table, the client included.
    void ClientChat(const GamePacket& packet, std::vector<GamePacket>& out);
    // Now and then a chat of seat before its move.
    void SeatChat(int seat, std::vector<GamePacket>& out);

    bool HasCards(int seat) const { return !hands_[seat].empty(); }
    int ActiveSeats() const;
    int NextActive(int seat) const;
    bool AnyoneBeats(int actor) const;

    quint8 humanMask_;
    int human_;
    std::mt19937 random_;
    Phase phase_ = Phase::Idle;
    std::array<std::vector<CardCode>, 4> hands_;
    int banker_ = 0;
    int caller_ = -1;  // the banker once he has called a card
    int partner_ = -1; // the holder of the called card
    int roar_ = -1;
    int callsMade_ = 0;
    int turn_ = -1;
    quint8 token_ = 0;
    PaiType lastType_ = pai::kNone;
    std::vector<CardCode> lastCards_;
    int lastPlayer_ = -1;
    int passes_ = 0;
    int trickPoints_ = 0;
    std::array<int, 4> pointsWon_{};
    std::vector<int> finishOrder_;
    int handsDealt_ = 0;
    bool left_ = false;
    QStringList violations_;
    HandChat chat_;
    std::mt19937 chatRandom_;
    int chatsThisHand_ = 0;
    int movesToChat_ = 0;
    int nextChatKind_ = 0;
    std::vector<int> clientChats_;
};

} // namespace corvana::test
