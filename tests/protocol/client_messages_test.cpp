/*
 * Compares client packet builders byte for byte against zero-filled GamePackets in which only the
 * listed positions are set. Call packets are parameterised by choice. The remaining builders share
 * one check, so any stray nonzero byte in any of them fails the test.
 */
#include "protocol/calling_messages.h"
#include "protocol/chat_packets.h"
#include "protocol/goods_messages.h"
#include "protocol/message_catalogue.h"
#include "protocol/seating_messages.h"
#include "protocol/session_messages.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

struct CallCase {
    const char* label;
    CallChoice choice;
    qint32 card;
    // The expected values of bytes 11 to 15, the only call-packet bytes that vary with the choice.
    std::array<quint8, 5> bytes11to15;
};

class CallPacket : public testing::TestWithParam<CallCase> {};

TEST_P(CallPacket, CarriesTheChoiceAndTheCardBigEndian) {
    const CallCase& c = GetParam();
    // The seat argument 4 lands at byte 6 and byte 3 is 3, whatever the choice.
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

// Packets that carry a few fixed fields and zeros elsewhere.
struct FixedPacketCase {
    const char* label;
    GamePacket packet;
    // Index and value pairs; any byte not listed must be zero.
    std::vector<std::pair<int, quint8>> bytes; // every nonzero byte
};

class FixedClientPacket : public testing::TestWithParam<FixedPacketCase> {};

TEST_P(FixedClientPacket, CarriesItsFieldsAndZerosElsewhere) {
    GamePacket expected{};
    for (const auto& [at, value] : GetParam().bytes)
        expected[static_cast<size_t>(at)] = value;
    EXPECT_EQ(GetParam().packet, expected);
}

// The buy packet stores values low byte first: 0x01020304 becomes 04 03 02 01 at bytes 17 to 20,
// and -2 becomes FE FF FF FF at 21 to 24. The whispered variants add byte 11, and the whispered
// phrase also sets byte 13.
INSTANTIATE_TEST_SUITE_P(
    Builders, FixedClientPacket,
    testing::Values(
        FixedPacketCase{"ready", BuildReadyPacket(8), {{3, 16}, {6, 8}, {15, 1}}},
        FixedPacketCase{"leave", BuildLeavePacket(2), {{3, 16}, {6, 2}}},
        FixedPacketCase{"keepalive", BuildKeepAlivePacket(4), {{3, 24}, {6, 4}}},
        FixedPacketCase{"buy",
                        BuildBuyGoodsPacket(3, 0x01020304, -2),
                        {{3, 93},
                         {16, 3},
                         {17, 4},
                         {18, 3},
                         {19, 2},
                         {20, 1},
                         {21, 0xFE},
                         {22, 0xFF},
                         {23, 0xFF},
                         {24, 0xFF}}},
        FixedPacketCase{"prizePool", BuildPrizePoolRequestPacket(), {{3, 95}}},
        FixedPacketCase{"chatLine", BuildChatLinePacket(2, 0), {{3, 19}, {6, 2}}},
        FixedPacketCase{"whisperedLine", BuildChatLinePacket(2, 8), {{3, 19}, {6, 2}, {11, 8}}},
        FixedPacketCase{
            "phraseOfList1", BuildPhrasePacket(4, 1, 7, 0), {{3, 19}, {6, 4}, {9, 1}, {10, 7}}},
        FixedPacketCase{"whisperedPhraseOfList2",
                        BuildPhrasePacket(4, 2, 11, 1),
                        {{3, 19}, {6, 4}, {9, 2}, {10, 11}, {11, 1}, {13, 97}}},
        FixedPacketCase{"emoticon",
                        BuildEmoticonPacket(1, 18, 8),
                        {{3, 19}, {6, 1}, {9, 3}, {10, 8}, {12, 18}}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
