#include "cards/rules/hint.h"
#include "net/protocol/message_catalogue.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/hand_server.h"
#include "tools/simple_player.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace corvana::test {
namespace {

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
        EXPECT_EQ(packet[7] != 0, packet[11] == kHuman) << "token only for the human seat";
        if (packet[17] > 0) {
            played[actor] += packet[17];
            lastActor = packet[kSeatMaskByte];
        }
        if (kind == played_kind::kClosedWinnerOut)
            EXPECT_EQ(packet[120], lastActor);
        if (kind == played_kind::kClosedWinnerNext && packet[17] == 0 && packet[116] > 0)
            EXPECT_EQ(packet[11], lastActor);
    }
    EXPECT_EQ(settlements, 4);
    EXPECT_EQ(played, (std::array{27, 27, 27, 27}));
    EXPECT_EQ(points, 200) << "two decks hold 200 points, all won or left in a hand";
    return kinds;
}

// Passes messages between game and player until stop says so or nothing is left to pass on;
// returns every message of the server handed to the player.
std::vector<GamePacket> RunGame(HandGame& game, SimplePlayer& player,
                                const std::function<bool(const GamePacket&)>& stop) {
    std::vector<GamePacket> sent;
    const std::vector<GamePacket> opening = game.Start();
    std::deque<GamePacket> queue(opening.begin(), opening.end());
    while (!queue.empty()) {
        sent.push_back(queue.front());
        queue.pop_front();
        if (stop(sent.back()))
            break;
        for (const GamePacket& answer : player.OnServerPacket(sent.back()))
            for (const GamePacket& next : game.OnClientPacket(answer))
                queue.push_back(next);
    }
    return sent;
}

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

GamePacket PlayPacket(quint8 token, int action, std::vector<CardCode> cards, int type) {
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
    const std::vector<GamePacket> sent = RunGame(game, player, [&](const GamePacket& packet) {
        const bool leads = packet[15] == 1 || packet[15] == 9;
        return MessageType(packet) == MSG_PLAYED && packet[11] == kHuman && packet[15] < 10 &&
               leads == leading;
    });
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
         return PlayPacket(static_cast<quint8>(turn[7] + 1), 2, {hand[0]}, pai::kSingle);
     }},
    {"pass while leading", true,
     [](const GamePacket& turn, const std::vector<CardCode>&) {
         return PlayPacket(turn[7], 1, {}, 0);
     }},
    {"card not in hand", true,
     [](const GamePacket& turn, const std::vector<CardCode>& hand) {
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
    GamePacket play = PlayPacket(turn[7], 2, {hand[0]}, pai::kSingle);
    play[kSeatMaskByte] = 1;
    EXPECT_TRUE(game.OnClientPacket(play).empty());
    EXPECT_EQ(game.Violations().size(), 1);
}

TEST(HandServer, PlaysAHandOverLoopback) {
    HandServer server({.humanMask = kHuman, .seed = 5, .turnSeconds = 3});
    ASSERT_TRUE(server.Listen());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.Port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    GamePacket login{};
    login[kTypeByte] = MSG_LOGIN;
    socket.write(reinterpret_cast<const char*>(login.data()), kPacketSize);

    SimplePlayer client(kHuman);
    QByteArray inbox;
    std::vector<GamePacket> seen;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        inbox += socket.readAll();
        while (inbox.size() >= kPacketSize) {
            GamePacket packet;
            std::copy_n(inbox.constData(), kPacketSize, reinterpret_cast<char*>(packet.data()));
            inbox.remove(0, kPacketSize);
            seen.push_back(packet);
            for (const GamePacket& answer : client.OnServerPacket(packet))
                socket.write(reinterpret_cast<const char*>(answer.data()), kPacketSize);
        }
    });
    QSignalSpy over(&server, &HandServer::HandOver);
    ASSERT_TRUE(over.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == server.Sent().size(); }, 5000));
    ASSERT_NE(server.Game(), nullptr);
    EXPECT_EQ(server.Game()->Violations(), QStringList());
    EXPECT_EQ(seen[0][kTypeByte], MSG_LOGIN_REPLY);
    EXPECT_EQ(seen[0][11], 3);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const GamePacket& p) { return p[kTypeByte] == MSG_PLAYER_INFO; }),
              4);
    CheckHand(seen);
}

} // namespace
} // namespace corvana::test
