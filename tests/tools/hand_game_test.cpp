/*
 * Tests a scripted card-game server against the client's own message builders. HandGame judges
 * client packets and records violations, RunGame feeds its packets to a player until a stop test
 * matches, and HandServer serves the same game over a loopback TCP socket. Packets are fixed-size
 * byte arrays read by offset, and the seat mask byte names a seat by bit, so countr_zero turns
 * kHuman's mask 4 into seat index 2. CheckHand judges a hand's sent messages as a whole. The fault
 * tables each send one bad packet and expect exactly one violation and no reply.
 */
#include "protocol/calling_messages.h"
#include "protocol/goods_messages.h"
#include "protocol/message_catalogue.h"
#include "protocol/net_state.h"
#include "protocol/play_message.h"
#include "protocol/seating_messages.h"
#include "protocol/send_msg.h"
#include "rules/hint.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/hand_server.h"
#include "tools/run_game.h"
#include "tools/simple_player.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace corvana::test {
namespace {

// Seat mask of the human seat: bit 2 set, seat index 2.
constexpr quint8 kHuman = 4;

// Checks the server's play messages as a whole hand: every seat's cards are accounted for,
// closing kinds name the right seats, the token goes to the human seat only.
std::set<int> CheckHand(const std::vector<GamePacket>& sent) {
    std::set<int> kinds;
    std::array<int, 4> played{};
    int lastActor = -1;
    int points = 0;
    int settlements = 0;
    for (const GamePacket& packet : sent) {
        // A settlement names one seat and lists the cards that seat still holds. Those cards'
        // points and the 16-bit big-endian value at byte 151 both count toward the 200-point
        // total. The held cards also count toward that seat's 27 cards.
        if (MessageType(packet) == MSG_SETTLE) {
            ++settlements;
            int left = packet[16];
            for (int i = 0; i < left; ++i)
                points += CardPoints(ReadI32Le(packet, 20 + 4 * i));
            points += ReadU16Be(packet, 151);
            played[std::countr_zero(unsigned{packet[kSeatMaskByte]})] += left;
            continue;
        }
        if (MessageType(packet) != MSG_PLAYED)
            continue;
        const int actor = std::countr_zero(unsigned{packet[kSeatMaskByte]});
        const int kind = packet[15];
        kinds.insert(kind);
        // Byte 11 is compared with kHuman as a mask, and the token in byte 7 must be set exactly
        // when byte 11 names the human seat.
        EXPECT_EQ(packet[7] != 0, packet[11] == kHuman) << "token only for the human seat";
        // Byte 17 counts the cards laid. lastActor keeps the mask, not the index, of the last seat
        // that laid cards, because bytes 120 and 11 are compared as masks.
        if (packet[17] > 0) {
            played[actor] += packet[17];
            lastActor = packet[kSeatMaskByte];
        }
        if (kind == played_kind::kClosedWinnerOut) {
            EXPECT_EQ(packet[120], lastActor);
        }
        // A closing message that lays no cards and has byte 116 set must pass byte 11 to the last
        // seat that laid cards.
        if (kind == played_kind::kClosedWinnerNext && packet[17] == 0 && packet[116] > 0) {
            EXPECT_EQ(packet[11], lastActor);
        }
    }
    // Four settlements, one per seat, and 27 cards per seat: 108 in all.
    EXPECT_EQ(settlements, 4);
    EXPECT_EQ(played, (std::array{27, 27, 27, 27}));
    EXPECT_EQ(points, 200) << "two decks hold 200 points, all won or left in a hand";
    return kinds;
}

// Twenty seeds are played to the end with a stop test that never fires. The kinds seen across all
// seeds must be exactly these four, so every closing kind is reached at least once.
TEST(HandGame, PlaysWholeHandsWithoutRefusingARightfulClient) {
    std::set<int> kinds;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        HandGame game(kHuman, seed);
        SimplePlayer player(kHuman);
        const std::vector<GamePacket> sent =
            RunGame(game, player, [](const GamePacket&) { return false; });
        EXPECT_TRUE(game.IsOver());
        EXPECT_EQ(game.Violations(), QStringList());
        kinds.merge(CheckHand(sent));
    }
    EXPECT_EQ(kinds, (std::set{played_kind::kGoesOn, played_kind::kClosedWinnerNext,
                               played_kind::kClosedWinnerOut, played_kind::kClosedActorWins}));
}

// A second RunGame on the same game deals only because the player's answer to the fourth
// settlement made the client ready. The new deal must carry a new hand id and differ in bytes 16
// to 123.
TEST(HandGame, DealsAFreshHandOnlyOnceTheClientIsReady) {
    HandGame game(kHuman, 4);
    SimplePlayer player(kHuman);
    const auto notSeen = [](const GamePacket&) { return false; };
    const std::vector<GamePacket> first = RunGame(game, player, notSeen);
    EXPECT_TRUE(game.ClientReady()) << "the player answered the fourth settlement";
    const std::vector<GamePacket> second = RunGame(game, player, notSeen);
    EXPECT_EQ(game.HandsDealt(), 2);
    EXPECT_EQ(game.Violations(), QStringList());
    CheckHand(second);
    ASSERT_EQ(MessageType(first.front()), MSG_DEAL);
    ASSERT_EQ(MessageType(second.front()), MSG_DEAL);
    EXPECT_NE(ReadI32Le(first.front(), kHandIdByte), ReadI32Le(second.front(), kHandIdByte));
    EXPECT_FALSE(std::equal(first.front().begin() + 16, first.front().begin() + 124,
                            second.front().begin() + 16))
        << "the same cards dealt again";
}

// Makes the simple player's decisions with the client's own builders and send routine, and
// checks them against the player's independent packets before the server judges them.
class BuilderPlayer {
public:
    // game_ is held by reference, so the game must outlive this player; Codes reads its dealt
    // hands.
    explicit BuilderPlayer(const HandGame& game) : game_(game) {}

    // The server receives the rebuilt packets, not the simple player's, so what it judges is the
    // builders' output. The byte-for-byte comparison catches any builder drift first.
    std::vector<GamePacket> OnServerPacket(const GamePacket& packet) {
        std::vector<GamePacket> rebuilt;
        for (const GamePacket& decided : player_.OnServerPacket(packet)) {
            rebuilt.push_back(Rebuild(decided));
            EXPECT_EQ(rebuilt.back(), decided) << "type " << int{MessageType(decided)};
        }
        return rebuilt;
    }

private:
    GamePacket Rebuild(const GamePacket& decided) {
        switch (MessageType(decided)) {
        case MSG_CALL:
            // The call choice is byte 11, and the value is the 32-bit big-endian number at byte
            // 12.
            return BuildCallPacket(kHuman, static_cast<CallChoice>(decided[11]),
                                   ReadI32Be(decided, 12));
        case MSG_PLAY:
            // Byte 15 equal to 1 marks a pass, as in PlayPacket below; otherwise byte 18 gives the
            // type. Either way the packet goes through Sent, so the token from byte 7 is added as
            // the client adds it.
            return Sent(decided[7], decided[15] == 1
                                        ? BuildPassPacket(kHuman)
                                        : BuildPlayPacket(kHuman, decided[18], Codes(decided)));
        default:
            // Any other decision is taken to be the ready message.
            return BuildReadyPacket(kHuman);
        }
    }

    // The codes of the cards the play names by id, from the hand the server dealt.
    std::vector<qint32> Codes(const GamePacket& play) const {
        // A play carries only card ids, from byte 20 on, with their count in byte 17. Each id is
        // matched back to its full code in the human seat's dealt hand.
        const auto& hand = game_.Hands()[std::countr_zero(unsigned{kHuman})];
        std::vector<qint32> codes;
        for (int k = 0; k < play[17]; ++k)
            codes.push_back(*std::find_if(hand.begin(), hand.end(), [&](CardCode code) {
                return CardId(code) == play[20 + k];
            }));
        return codes;
    }

    // What leaves through the send routine, which adds the turn token.
    static GamePacket Sent(quint8 token, GamePacket packet) {
        // A fresh NetState with only the token set. SendMsg queues the packet into sendRing, and
        // TakePacket takes it back out.
        NetState net;
        net.TurnToken = token;
        SendMsg(net, packet, QString());
        return TakePacket(net.sendRing);
    }

    const HandGame& game_;
    SimplePlayer player_{kHuman};
};

TEST(ClientMessages, TheServerAcceptsEveryCallPlayPassAndReadyTheBuildersMake) {
    for (quint32 seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        HandGame game(kHuman, seed);
        BuilderPlayer player(game);
        RunGame(game, player, [](const GamePacket&) { return false; });
        EXPECT_TRUE(game.ClientReady());
        EXPECT_EQ(game.Violations(), QStringList());
    }
}

// handOver says whether the hand is played out before the ready is sent; spoil edits the ready
// built for the human seat.
struct ReadyFault {
    const char* name;
    bool handOver;
    void (*spoil)(GamePacket& ready);
};

// before_the_end sends an untouched ready while the hand is still running. The others finish the
// hand and then send a ready from seat mask 1, one with byte 15 set to 2, or one with a stray
// nonzero byte 100.
const ReadyFault kReadyFaults[] = {
    {"before_the_end", false, [](GamePacket&) {}},
    {"other_seat", true, [](GamePacket& ready) { ready[kSeatMaskByte] = 1; }},
    {"not_ready", true, [](GamePacket& ready) { ready[15] = 2; }},
    {"stray_byte", true, [](GamePacket& ready) { ready[100] = 1; }},
};

class HandGameReadyFault : public testing::TestWithParam<ReadyFault> {};

TEST_P(HandGameReadyFault, IsRefusedAndDealsNothing) {
    HandGame game(kHuman, 4);
    if (GetParam().handOver) {
        SimplePlayer player(kHuman);
        // stops before the player sees a settlement, so its own ready message stays unsent
        RunGame(game, player, [](const GamePacket& p) { return MessageType(p) == MSG_SETTLE; });
        ASSERT_TRUE(game.IsOver());
        ASSERT_EQ(game.Violations().size(), 0);
    } else {
        // Only Start is called, so the ready arrives before the hand is over.
        game.Start();
    }
    GamePacket ready = BuildReadyPacket(kHuman);
    GetParam().spoil(ready);
    // A refusal means no reply, one violation, and the client still not ready.
    EXPECT_TRUE(game.OnClientPacket(ready).empty());
    EXPECT_EQ(game.Violations().size(), 1) << game.Violations().join(u'\n').toStdString();
    EXPECT_FALSE(game.ClientReady());
}

INSTANTIATE_TEST_SUITE_P(Cases, HandGameReadyFault, testing::ValuesIn(kReadyFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HandGame, RefusesASecondReadyMessage) {
    HandGame game(kHuman, 4);
    SimplePlayer player(kHuman);
    // After a full hand the client is already ready, so the next ready is a duplicate.
    RunGame(game, player, [](const GamePacket&) { return false; });
    ASSERT_TRUE(game.ClientReady());
    game.OnClientPacket(BuildReadyPacket(kHuman));
    EXPECT_EQ(game.Violations(), QStringList{"a second ready message for the same hand"});
    EXPECT_TRUE(game.ClientReady());
}

// The client may leave in the middle of a hand: the leave is taken, not refused as an early
// ready message; another seat's leave is.
TEST(HandGame, TakesTheClientsLeaveAtAnyMoment) {
    HandGame game(kHuman, 4);
    game.Start();
    // A leave from seat mask 1 is refused as a violation. The human's leave is taken with no reply
    // and no new violation, and it does not count as ready.
    EXPECT_TRUE(game.OnClientPacket(BuildLeavePacket(1)).empty());
    EXPECT_FALSE(game.ClientLeft());
    EXPECT_EQ(game.Violations().size(), 1);
    EXPECT_TRUE(game.OnClientPacket(BuildLeavePacket(kHuman)).empty());
    EXPECT_TRUE(game.ClientLeft());
    EXPECT_EQ(game.Violations().size(), 1);
    EXPECT_FALSE(game.ClientReady());
}

GamePacket PlayPacket(quint8 token, int action, std::vector<CardCode> cards, int type) {
    // The action goes in byte 15 (1 passes and 2 plays in these cases), the card count in 17 and
    // the type in 18. Each card id is cut to one byte from byte 20 on. The seat is always kHuman,
    // and callers overwrite it where needed.
    GamePacket play{};
    play[kTypeByte] = MSG_PLAY;
    play[kSeatMaskByte] = kHuman;
    play[7] = token;
    play[15] = static_cast<quint8>(action);
    play[17] = static_cast<quint8>(cards.size());
    play[18] = static_cast<quint8>(type);
    for (size_t k = 0; k < cards.size(); ++k)
        play[20 + k] = static_cast<quint8>(CardId(cards[k]));
    return play;
}

// Runs a game until the human seat is to lead (or to follow) and returns that message.
GamePacket RunToHumanPlay(HandGame& game, bool leading) {
    SimplePlayer player(kHuman);
    // Stops on a play message that gives the turn to the human seat with byte 15 below 10, counted
    // as leading when byte 15 is 1 or 9. RunGame stops before the player answers, so the last
    // packet sent is a turn still open.
    const std::vector<GamePacket> sent = RunGame(game, player, [&](const GamePacket& packet) {
        const bool leads = packet[15] == 1 || packet[15] == 9;
        return MessageType(packet) == MSG_PLAYED && packet[11] == kHuman && packet[15] < 10 &&
               leads == leading;
    });
    // If the game ended first, this fails and the returned packet is not a turn.
    EXPECT_FALSE(game.IsOver()) << "the human seat never got that turn";
    return sent.back();
}

struct Refusal {
    const char* name;
    bool leading;
    // Makes the bad packet from the turn message and the human's hand.
    GamePacket (*make)(const GamePacket& turn, const std::vector<CardCode>& hand);
};

const Refusal kRefusals[] = {
    {"wrong token", true,
     [](const GamePacket& turn, const std::vector<CardCode>& hand) {
         // The token is one past the turn's, wrapping at 255 through the cast.
         return PlayPacket(static_cast<quint8>(turn[7] + 1), 2, {hand[0]}, pai::kSingle);
     }},
    {"pass while leading", true,
     [](const GamePacket& turn, const std::vector<CardCode>&) {
         return PlayPacket(turn[7], 1, {}, 0);
     }},
    {"card not in hand", true,
     [](const GamePacket& turn, const std::vector<CardCode>& hand) {
         // Finds the smallest id that no card in the hand carries and builds a card around it.
         int id = 0;
         while (std::any_of(hand.begin(), hand.end(), [&](CardCode c) { return CardId(c) == id; }))
             ++id;
         return PlayPacket(turn[7], 2, {MakeCardCode(3, 1, id)}, pai::kSingle);
     }},
    {"wrong type byte", true,
     [](const GamePacket& turn, const std::vector<CardCode>& hand) {
         return PlayPacket(turn[7], 2, {hand[0]}, pai::kPair);
     }},
    {"no combination", true,
     [](const GamePacket& turn, const std::vector<CardCode>& hand) {
         // Takes two cards of different faces, higher face first, and labels them a pair. If every
         // card shares hand[0]'s face, only one card goes in.
         std::vector<CardCode> two{hand[0]};
         for (CardCode c : hand)
             if (CardFace(c) != CardFace(hand[0])) {
                 two.push_back(c);
                 break;
             }
         std::stable_sort(two.begin(), two.end(),
                          [](CardCode a, CardCode b) { return CardFace(a) > CardFace(b); });
         return PlayPacket(turn[7], 2, two, pai::kPair);
     }},
    {"does not beat", false,
     [](const GamePacket& turn, const std::vector<CardCode>& hand) {
         // a single of the lowest face never beats what the computer seats open with
         CardCode low = *std::min_element(hand.begin(), hand.end(),
                                          [](auto a, auto b) { return CardFace(a) < CardFace(b); });
         return PlayPacket(turn[7], 2, {low}, pai::kSingle);
     }},
};

class HandGameRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(HandGameRefusal, RefusesAndWaits) {
    // The game is played up to the human's turn. After the bad packet, the hand and the turn must
    // be unchanged, so the server is still waiting for a valid play.
    HandGame game(kHuman, 11);
    const GamePacket turn = RunToHumanPlay(game, GetParam().leading);
    const std::vector<CardCode> hand = game.Hands()[std::countr_zero(unsigned{kHuman})];
    EXPECT_TRUE(game.OnClientPacket(GetParam().make(turn, hand)).empty());
    EXPECT_EQ(game.Violations().size(), 1) << game.Violations().join(u'\n').toStdString();
    EXPECT_EQ(game.Hands()[std::countr_zero(unsigned{kHuman})], hand);
    EXPECT_EQ(game.Turn(), std::countr_zero(unsigned{kHuman}));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandGameRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(HandGame, RefusesAPlayOutOfTurn) {
    HandGame game(kHuman, 11);
    const GamePacket turn = RunToHumanPlay(game, true);
    const std::vector<CardCode> hand = game.Hands()[std::countr_zero(unsigned{kHuman})];
    // Right token and a card the human holds, but the seat mask names seat 1.
    GamePacket play = PlayPacket(turn[7], 2, {hand[0]}, pai::kSingle);
    play[kSeatMaskByte] = 1;
    EXPECT_TRUE(game.OnClientPacket(play).empty());
    EXPECT_EQ(game.Violations().size(), 1);
}

// A simple player on a loopback connection of its own, which it can open again after a drop.
class LoopbackSeat {
public:
    // seen_ is the caller's vector and must outlive the seat; every packet received is appended to
    // it.
    explicit LoopbackSeat(std::vector<GamePacket>& seen) : seen_(seen) {}

    bool Connect(quint16 port) {
        // Each call makes a new socket and clears the inbox, so bytes left over from a dropped
        // connection never join the new one's. Returns false if the connection is not made within
        // 5 seconds.
        socket_ = std::make_unique<QTcpSocket>();
        inbox_.clear();
        QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] { Read(); });
        socket_->connectToHost(QHostAddress::LocalHost, port);
        return socket_->waitForConnected(5000);
    }

    void Send(const GamePacket& packet) {
        socket_->write(reinterpret_cast<const char*>(packet.data()), kPacketSize);
    }

    bool IsConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

    // What the client sends to be put back into the hand: its login retyped, with the
    // sequence bytes of the last message that carried them and the deal's hand id.
    GamePacket ReconnectMessage(const GamePacket& login) const {
        // The sequence bytes come from the newest packet that is neither a reconnect reply nor of
        // a type from 71 to 99. Skipping replies keeps the reply to a refused attempt from
        // supplying them. The hand id comes from the last deal seen, because later deals overwrite
        // earlier ones.
        GamePacket packet = login;
        packet[kTypeByte] = MSG_RECONNECT;
        for (auto it = seen_.rbegin(); it != seen_.rend(); ++it) {
            const quint8 type = MessageType(*it);
            if (type != MSG_RECONNECT_REPLY && (type < 71 || type > 99)) {
                packet[kSeqNumByte] = (*it)[kSeqNumByte];
                packet[kSeqNumByte + 1] = (*it)[kSeqNumByte + 1];
                break;
            }
        }
        for (const GamePacket& p : seen_)
            if (MessageType(p) == MSG_DEAL)
                WriteI32Le(packet, kHandIdByte, ReadI32Le(p, kHandIdByte));
        return packet;
    }

private:
    void Read() {
        // One readyRead may bring part of a packet or several packets. Whole packets are cut from
        // the front, recorded and answered at once; a partial tail waits in inbox_ for the next
        // read.
        inbox_ += socket_->readAll();
        while (inbox_.size() >= kPacketSize) {
            GamePacket packet;
            std::copy_n(inbox_.constData(), kPacketSize, reinterpret_cast<char*>(packet.data()));
            inbox_.remove(0, kPacketSize);
            seen_.push_back(packet);
            for (const GamePacket& answer : player_.OnServerPacket(packet))
                Send(answer);
        }
    }

    std::vector<GamePacket>& seen_;
    SimplePlayer player_{kHuman};
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray inbox_;
};

GamePacket LoginAs(char firstLetter) {
    // A login with the letter at byte 16 and every other byte zero.
    GamePacket login{};
    login[kTypeByte] = MSG_LOGIN;
    login[16] = static_cast<quint8>(firstLetter);
    return login;
}

size_t CountOfType(const std::vector<GamePacket>& packets, quint8 type) {
    return static_cast<size_t>(std::count_if(
        packets.begin(), packets.end(), [type](const auto& p) { return MessageType(p) == type; }));
}

// Starts the server and logs the seat in.
void LogIn(HandServer& server, LoopbackSeat& seat) {
    // ASSERT in a void function only returns from here, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_TRUE(server.Listen());
    ASSERT_TRUE(seat.Connect(server.Port()));
    seat.Send(LoginAs('a'));
}

TEST(HandServer, PlaysAHandOverLoopback) {
    HandServer server({.humanMask = kHuman, .seed = 5, .turnSeconds = 3});
    std::vector<GamePacket> seen;
    LoopbackSeat seat(seen);
    QSignalSpy over(&server, &HandServer::HandOver);
    ASSERT_NO_FATAL_FAILURE(LogIn(server, seat));

    // The hand is given up to 20 seconds. The test then waits until the client has read every
    // packet the server sent, because delivery lags behind the signal.
    ASSERT_TRUE(over.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == server.Sent().size(); }, 5000));
    ASSERT_NE(server.Game(), nullptr);
    EXPECT_EQ(server.Game()->Violations(), QStringList());
    EXPECT_EQ(seen[0][kTypeByte], MSG_LOGIN_REPLY);
    EXPECT_EQ(seen[0][11], 3);
    EXPECT_EQ(CountOfType(seen, MSG_PLAYER_INFO), 4);
    CheckHand(seen);
}

// A hand served over loopback to a simple player, the client's turns counted.
struct ServedHand : testing::Test {
    // seen is declared before seat, which keeps a reference to it. The spies exist before login,
    // so no signal is missed.
    HandServer server{{.humanMask = kHuman, .seed = 5, .turnSeconds = 3}};
    std::vector<GamePacket> seen;
    LoopbackSeat seat{seen};
    QSignalSpy turns{&server, &HandServer::ClientTurn};
    QSignalSpy over{&server, &HandServer::HandOver};
};

// The client's turns are told one by one, a turn to play that follows the client's own call or
// play at once included: each call and play of the client answers one turn told before it.
TEST_F(ServedHand, TellsEveryTurnOfTheClient) {
    ASSERT_NO_FATAL_FAILURE(LogIn(server, seat));
    ASSERT_TRUE(over.wait(20000));

    // A ClientTurn's first argument is true for a turn to play and false for a turn to call. The
    // counts are matched with the calls and plays the server received.
    const auto told = [&](bool playing) {
        return static_cast<size_t>(std::count_if(turns.begin(), turns.end(), [&](const auto& turn) {
            return turn[0].toBool() == playing;
        }));
    };
    EXPECT_EQ(told(false), CountOfType(server.Received(), MSG_CALL));
    EXPECT_EQ(told(true), CountOfType(server.Received(), MSG_PLAY));
    EXPECT_GT(told(true), 1U);
}

// The lobby may send the client back in the middle of a hand, on a new connection and with no
// leave: the login seats it at a new table, whose own hand is dealt and played as the first was.
TEST_F(ServedHand, SeatsALoginInTheMiddleOfAHandAtANewTable) {
    ASSERT_NO_FATAL_FAILURE(LogIn(server, seat));
    const auto toPlay = [](const QList<QVariant>& turn) { return turn[0].toBool(); };
    // Waits until a turn to play has been told while no hand is over yet, so the second login
    // comes in the middle of a hand.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::any_of(turns.begin(), turns.end(), toPlay); }, 20000));
    ASSERT_TRUE(over.isEmpty());

    std::vector<GamePacket> second;
    LoopbackSeat secondSeat(second);
    ASSERT_TRUE(secondSeat.Connect(server.Port()));
    // Turns told so far; the new table must add more.
    const qsizetype turnsBefore = turns.size();
    secondSeat.Send(LoginAs('a'));
    ASSERT_TRUE(over.wait(20000));
    // The new table's hand is done once the second seat has seen four settlements.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CountOfType(second, MSG_SETTLE) == 4; }, 5000));

    ASSERT_FALSE(second.empty());
    EXPECT_EQ(MessageType(second.front()), MSG_LOGIN_REPLY);
    ASSERT_EQ(CountOfType(second, MSG_DEAL), 1U);
    const auto deal = [](const std::vector<GamePacket>& packets) {
        return *std::find_if(packets.begin(), packets.end(),
                             [](const auto& p) { return MessageType(p) == MSG_DEAL; });
    };
    // Compares whole deal packets, so the same cards under a new hand id still count as the old
    // hand.
    EXPECT_NE(deal(second), deal(seen)) << "the new table dealt the old hand again";
    CheckHand(second);
    EXPECT_EQ(server.Game()->Violations(), QStringList());
    EXPECT_GT(turns.size(), turnsBefore) << "the new table's turns were not told";
}

TEST(HandServer, TheSettlementLogsTheLastStakeDeclared) {
    HandServer server({.humanMask = kHuman, .seed = 5, .turnSeconds = 3, .goods = true});
    std::vector<GamePacket> seen;
    LoopbackSeat seat(seen);
    QSignalSpy logged(&server, &HandServer::ShopLog);
    QSignalSpy over(&server, &HandServer::HandOver);
    ASSERT_NO_FATAL_FAILURE(LogIn(server, seat));
    constexpr quint8 kSetStake = 3;
    constexpr qint32 kCigarettes = 3;
    // Sets the stake twice, to 4 and then to 2. Each purchase is logged, and the settlement of
    // hand 1 logs the last one, 2.
    seat.Send(BuildBuyGoodsPacket(kSetStake, kCigarettes, 4));
    seat.Send(BuildBuyGoodsPacket(kSetStake, kCigarettes, 2));

    ASSERT_TRUE(over.wait(20000));
    QStringList lines;
    for (const QList<QVariant>& line : logged)
        lines << line[0].toString();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("stake 4"), QStringLiteral("stake 2"),
                                  QStringLiteral("hand 1 stake 2")}));
    EXPECT_EQ(server.RefusedCount(), 0);
}

TEST(HandServer, DealsTheNextHandsOnTheReadyMessageUpToItsCount) {
    HandServer server({.humanMask = kHuman, .seed = 5, .turnSeconds = 3, .hands = 2});
    std::vector<GamePacket> seen;
    LoopbackSeat seat(seen);
    QSignalSpy over(&server, &HandServer::HandOver);
    ASSERT_NO_FATAL_FAILURE(LogIn(server, seat));
    // HandOver's argument is the hand number, 1 and then 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.size() == 2; }, 40000));
    EXPECT_EQ(over[0][0].toInt(), 1);
    EXPECT_EQ(over[1][0].toInt(), 2);
    // The ready message after the last hand deals nothing more. The server handles each packet
    // as it records it, so a deal that message made would be counted by then.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return server.Received().size() > 0 &&
                   MessageType(server.Received().back()) == MSG_SEAT_STATUS;
        },
        5000));
    EXPECT_EQ(server.Game()->HandsDealt(), 2);
    EXPECT_EQ(server.Game()->Violations(), QStringList());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == server.Sent().size(); }, 5000));
    EXPECT_EQ(CountOfType(seen, MSG_DEAL), 2);
    // The reverse search finds the last deal, and base() - 1 turns it into a forward iterator at
    // that deal, so only the second hand's messages are checked.
    const auto secondDeal = std::find_if(seen.rbegin(), seen.rend(),
                                         [](const auto& p) { return MessageType(p) == MSG_DEAL; });
    CheckHand({secondDeal.base() - 1, seen.end()});
}

TEST(HandServer, TakesADroppedPlayerBackInTheMiddleOfATrick) {
    HandServer server({.humanMask = kHuman, .seed = 5, .turnSeconds = 3, .dropAfterPlay = 2});
    ASSERT_TRUE(server.Listen());
    std::vector<GamePacket> seen;
    LoopbackSeat seat(seen);
    ASSERT_TRUE(seat.Connect(server.Port()));
    const GamePacket login = LoginAs('a');
    seat.Send(login);

    // With dropAfterPlay = 2 the server's side ends the connection, and the test waits until the
    // socket shows the drop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seat.IsConnected(); }, 5000));
    // Spies made after the drop count only what follows it.
    QSignalSpy refused(&server, &HandServer::Refused);
    QSignalSpy over(&server, &HandServer::HandOver);

    // A stale hand id is refused; the right message puts the player back.
    ASSERT_TRUE(seat.Connect(server.Port()));
    GamePacket stale = seat.ReconnectMessage(login);
    // A hand id one past the real one makes the message stale.
    WriteI32Le(stale, kHandIdByte, ReadI32Le(stale, kHandIdByte) + 1);
    seat.Send(stale);
    ASSERT_TRUE(refused.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return CountOfType(seen, MSG_RECONNECT_REPLY) == 1; }));
    // The refusal's reply carries 0 in byte 15; the accepted one, found below, carries 1.
    EXPECT_EQ(seen.back()[15], 0);
    seat.Send(seat.ReconnectMessage(login));

    ASSERT_TRUE(over.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == server.Sent().size(); }, 5000));
    EXPECT_EQ(server.Reconnections(), 1);
    EXPECT_EQ(refused.size(), 1);
    EXPECT_EQ(server.Game()->Violations(), QStringList());
    const auto accepted = std::find_if(seen.begin(), seen.end(), [](const auto& p) {
        return MessageType(p) == MSG_RECONNECT_REPLY && p[15] == 1;
    });
    EXPECT_NE(accepted, seen.end());
    // Reconnect replies are removed, so CheckHand sees only the hand's own messages from both
    // connections.
    std::vector<GamePacket> hand(seen.begin(), seen.end());
    std::erase_if(hand, [](const auto& p) { return MessageType(p) == MSG_RECONNECT_REPLY; });
    CheckHand(hand);
}

} // namespace
} // namespace corvana::test
