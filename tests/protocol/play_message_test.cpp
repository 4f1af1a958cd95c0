/*
 * Checks the play and pass packets built from an own play: the card ids a play sends, their order,
 * the type byte and which bytes stay zero. It covers every hand order of a same-suit five, ten and
 * king, twin cards, and the plays the builder refuses.
 */
#include "protocol/message_catalogue.h"
#include "protocol/play_message.h"
#include "rules/card_notation.h"
#include "rules/own_play.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_cards::Hand;

// Collects each chosen card's Value in the play's order.
std::vector<qint32> Codes(const OwnPlay& play) {
    std::vector<qint32> codes;
    for (const CardSlot& card : play.cards)
        codes.push_back(card.Value);
    return codes;
}

// What the own play sends for cards raised in hand order, leading.
GamePacket PacketFor(std::string_view hand) {
    const OwnPlay play = JudgeOwnPlay(Hand(hand), pai::kNone, {});
    return BuildPlayPacket(4, play.type, Codes(play));
}

struct SameSuitCase {
    char suit;
    PaiType type;
};

class FiveTenKingOfOneSuit : public testing::TestWithParam<SameSuitCase> {};

// The faces are sorted first so that next_permutation walks all six hand orders. idOf gives a
// face's position in the written hand, which is its id, and the ids must go out king, ten, five
// whatever the order. Byte 15 holds 2 here where a pass holds 1, byte 17 holds the count 3, and
// bytes 16, 19 and 7 stay zero, as does every byte from 23 on.
TEST_P(FiveTenKingOfOneSuit, GoesOutKingTenFiveInEveryHandOrder) {
    const std::string suit(1, GetParam().suit);
    std::array<std::string, 3> faces{"5", "10", "K"};
    std::sort(faces.begin(), faces.end());
    do {
        const std::string hand = faces[0] + suit + " " + faces[1] + suit + " " + faces[2] + suit;
        SCOPED_TRACE(hand);
        const GamePacket packet = PacketFor(hand);
        const auto idOf = [&](const std::string& face) {
            return static_cast<quint8>(std::find(faces.begin(), faces.end(), face) - faces.begin());
        };
        EXPECT_EQ(packet[kTypeByte], MSG_PLAY);
        EXPECT_EQ(packet[kSeatMaskByte], 4);
        EXPECT_EQ(packet[15], 2);
        EXPECT_EQ(packet[17], 3);
        EXPECT_EQ(packet[18], GetParam().type);
        EXPECT_EQ(packet[20], idOf("K"));
        EXPECT_EQ(packet[21], idOf("10"));
        EXPECT_EQ(packet[22], idOf("5"));
        EXPECT_TRUE(std::all_of(packet.begin() + 23, packet.end(), [](quint8 b) { return !b; }));
        EXPECT_EQ(packet[16] | packet[19] | packet[7], 0);
    } while (std::next_permutation(faces.begin(), faces.end()));
}

INSTANTIATE_TEST_SUITE_P(Suits, FiveTenKingOfOneSuit,
                         testing::Values(SameSuitCase{'d', pai::kDiamondsFiveTenKing},
                                         SameSuitCase{'c', pai::kClubsFiveTenKing},
                                         SameSuitCase{'h', pai::kHeartsFiveTenKing},
                                         SameSuitCase{'s', pai::kSpadesFiveTenKing}));

// In the run the hand ids are 0 8h, 1 9c, 2 7d, 3 8h, 4 9c, 5 7d. The expected 1, 4, 0, 3, 2, 5
// therefore sends nines, then eights, then sevens, with the earlier twin of each first.
TEST(PlayPacket, TwinCardsGoWithTheirOwnIdsEarlierInTheHandFirst) {
    // ids follow the written order: the twin sevens of hearts are ids 0 and 2
    const OwnPlay pair = JudgeOwnPlay(Hand("7h 7h"), pai::kNone, {});
    GamePacket packet = BuildPlayPacket(1, pair.type, Codes(pair));
    EXPECT_EQ(packet[18], pai::kPair);
    EXPECT_EQ(packet[20], 0);
    EXPECT_EQ(packet[21], 1);

    const OwnPlay run = JudgeOwnPlay(Hand("8h 9c 7d 8h 9c 7d"), pai::kNone, {});
    packet = BuildPlayPacket(1, run.type, Codes(run));
    EXPECT_EQ(packet[18], pai::kPairRun);
    EXPECT_EQ(packet[17], 6);
    EXPECT_EQ((std::array{packet[20], packet[21], packet[22], packet[23], packet[24], packet[25]}),
              (std::array<quint8, 6>{1, 4, 0, 3, 2, 5}));
}

// A pass leaves every byte zero except the type byte, the seat mask and byte 15, which is set to
// 1.
TEST(PlayPacket, PassCarriesSeatAndActionOnly) {
    const GamePacket packet = BuildPassPacket(8);
    GamePacket expected{};
    expected[kTypeByte] = MSG_PLAY;
    expected[kSeatMaskByte] = 8;
    expected[15] = 1;
    EXPECT_EQ(packet, expected);
}

// Each call throws invalid_argument: no card codes, 25 codes, or a type of 0.
TEST(PlayPacket, RefusesWhatNoPlayCanBe) {
    const std::vector<qint32> none;
    const std::vector<qint32> tooMany(25, MakeCardCode(3, kHearts));
    EXPECT_THROW(BuildPlayPacket(1, pai::kSingle, none), std::invalid_argument);
    EXPECT_THROW(BuildPlayPacket(1, pai::kSingle, tooMany), std::invalid_argument);
    EXPECT_THROW(BuildPlayPacket(1, 0, std::vector<qint32>{MakeCardCode(3, kHearts)}),
                 std::invalid_argument);
}

} // namespace
} // namespace corvana
