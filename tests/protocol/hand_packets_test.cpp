/*
 * Covers reading card codes and the hand id from the server's deal packet, and building the call
 * and ready packets the client sends. Reads take signed little-endian 32-bit values. They fault
 * when the top byte is 0x80 or more or when the card index lies outside 0..26. Built packets carry
 * their type at byte 3 and the seat at byte 6.
 */
#include "platform/handler_fault.h"
#include "protocol/hand_packets.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

TEST(ReadDealCard, ReadsTheCodeLittleEndianAtItsPlace) {
    ServerPacket deal(MSG_DEAL);
    deal.Set("card", 0, 0x05000D08).Set("card", 26, 0x7F020F01);
    EXPECT_EQ(ReadDealCard(deal, 0), 0x05000D08);
    EXPECT_EQ(ReadDealCard(deal, 26), 0x7F020F01);
    EXPECT_EQ(ReadDealCard(deal, 1), 0);
}

TEST(ReadDealCard, AnIdByteOf128OrMoreOrAnIndexOutsideTheHandFaults) {
    ServerPacket deal(MSG_DEAL);
    // Card slots start at byte 16 and take four bytes each, so card 5's top byte is 16 + 20 + 3 =
    // 39; card 4's slot is untouched and still reads.
    deal.SetByte(16 + 4 * 5 + 3, 0x80);
    EXPECT_THROW(ReadDealCard(deal, 5), HandlerFault);
    EXPECT_NO_THROW(ReadDealCard(deal, 4));
    EXPECT_THROW(ReadDealCard(deal, 27), HandlerFault);
    EXPECT_THROW(ReadDealCard(deal, -1), HandlerFault);
}

TEST(ReadHandId, ReadsSignedLittleEndianAndFaultsOnATopByteOf128) {
    EXPECT_EQ(ReadHandId(ServerPacket(MSG_DEAL).Set("handId", 0x7F000102)), 0x7F000102);
    // Byte 271, the last of the packet, is the hand id's top byte.
    EXPECT_THROW(ReadHandId(ServerPacket(MSG_DEAL).SetByte(271, 0x80)), HandlerFault);
}

struct CallCase {
    const char* label;
    CallChoice choice;
    qint32 card;
    std::array<quint8, 5> bytes11to15;
};

class CallPacket : public testing::TestWithParam<CallCase> {};

TEST_P(CallPacket, CarriesTheChoiceAndTheCardBigEndian) {
    const CallCase& c = GetParam();
    // Byte 11 holds the choice (Pass 0, Call 1, Roar 2), and bytes 12..15 hold the card
    // big-endian, written only for Call.
    const GamePacket packet = BuildCallPacket(4, c.choice, c.card);
    GamePacket expected{};
    expected[3] = 3;
    expected[6] = 4;
    for (int i = 0; i < 5; ++i)
        expected[11 + i] = c.bytes11to15[i];
    EXPECT_EQ(packet, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CallPacket,
    testing::Values(CallCase{"call", CallChoice::Call, 0x2A070C04, {1, 0x2A, 0x07, 0x0C, 0x04}},
                    CallCase{"roar", CallChoice::Roar, 0x2A070C04, {2, 0, 0, 0, 0}},
                    CallCase{"pass", CallChoice::Pass, 0x2A070C04, {0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadyPacket, CarriesTheSeatAndTheReadyFlagOnly) {
    GamePacket expected{};
    expected[3] = 16;
    expected[6] = 8;
    // The ready flag is the single byte 15; nothing else beyond the type and seat is set.
    expected[15] = 1;
    EXPECT_EQ(BuildReadyPacket(8), expected);
}

} // namespace
} // namespace corvana
