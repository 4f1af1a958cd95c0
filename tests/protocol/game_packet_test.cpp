/*
 * Pins down the fixed-size GamePacket's byte accessors: readers and writers for 8-, 16-, 32- and
 * 64-bit fields in little- or big-endian order at a caller-given offset. Any access that touches a
 * byte outside 0..271 throws HandlerFault. WithBytes builds a zeroed packet holding only the bytes
 * a test names, so each expected value comes straight from those bytes. The parameterised suite
 * tries edge offsets on one reader and one writer per width, then confirms that the faulting write
 * left the packet untouched.
 */
#include "platform/handler_fault.h"
#include "protocol/game_packet.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Starts from a value-initialised packet, so every byte not in the list reads as zero.
GamePacket WithBytes(int at, std::initializer_list<quint8> bytes) {
    GamePacket packet{};
    for (const quint8 byte : bytes)
        packet[at++] = byte;
    return packet;
}

TEST(GamePacket, IntegersReadInTheirByteOrder) {
    // One run of eight bytes serves every width; at offset 10 the two-byte reads see 0x01 then
    // 0x02, which gives 0x0201 little-endian and 0x0102 big-endian.
    const GamePacket packet = WithBytes(10, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
    EXPECT_EQ(ReadU8(packet, 10), 0x01);
    EXPECT_EQ(ReadU16Le(packet, 10), 0x0201);
    EXPECT_EQ(ReadU16Be(packet, 10), 0x0102);
    EXPECT_EQ(ReadI32Le(packet, 10), 0x04030201);
    EXPECT_EQ(ReadI32Be(packet, 10), 0x01020304);
    EXPECT_EQ(ReadU64Le(packet, 10), 0x0807060504030201ULL);
}

TEST(GamePacket, ThirtyTwoBitFieldsWithTheTopBitSetAreNegative) {
    // The server's 32-bit fields are signed; a top byte of 128 or more is a valid value.
    EXPECT_EQ(ReadI32Le(WithBytes(268, {0x00, 0x00, 0x00, 0x80}), 268), INT32_MIN);
    EXPECT_EQ(ReadI32Le(WithBytes(268, {0xFF, 0xFF, 0xFF, 0xFF}), 268), -1);
    // Big-endian FF FF FE F0 is 0xFFFFFEF0, which as a signed 32-bit value is -272.
    EXPECT_EQ(ReadI32Be(WithBytes(236, {0xFF, 0xFF, 0xFE, 0xF0}), 236), -272);
}

TEST(GamePacket, WritersAreTheReadersInverse) {
    GamePacket packet{};
    WriteU16Le(packet, 116, 0xBEEF);
    WriteU16Be(packet, 151, 0x1234);
    WriteI32Le(packet, 268, -384);
    WriteI32Be(packet, 8, -2);
    WriteU64Le(packet, 130, 0x0102030405060708ULL);
    EXPECT_EQ(packet[116], 0xEF);
    EXPECT_EQ(packet[151], 0x12);
    EXPECT_EQ(ReadU16Le(packet, 116), 0xBEEF);
    EXPECT_EQ(ReadU16Be(packet, 151), 0x1234);
    EXPECT_EQ(ReadI32Le(packet, 268), -384);
    EXPECT_EQ(ReadI32Be(packet, 8), -2);
    // -2 written big-endian fills bytes 8..11 with FF FF FF FE, so its low byte lands last, at 11.
    EXPECT_EQ(packet[11], 0xFE);
    EXPECT_EQ(ReadU64Le(packet, 130), 0x0102030405060708ULL);
}

struct OutsideCase {
    int at;
    int width;
};

class ReadOutsideThePacket : public testing::TestWithParam<OutsideCase> {};

TEST_P(ReadOutsideThePacket, ThrowsAHandlerFault) {
    GamePacket packet{};
    const auto [at, width] = GetParam();
    switch (width) {
    case 1:
        EXPECT_THROW(ReadU8(packet, at), HandlerFault);
        EXPECT_THROW(WriteU8(packet, at, 1), HandlerFault);
        break;
    case 2:
        EXPECT_THROW(ReadU16Le(packet, at), HandlerFault);
        EXPECT_THROW(WriteU16Be(packet, at, 1), HandlerFault);
        break;
    case 4:
        EXPECT_THROW(ReadI32Be(packet, at), HandlerFault);
        EXPECT_THROW(WriteI32Le(packet, at, 1), HandlerFault);
        break;
    default:
        EXPECT_THROW(ReadU64Le(packet, at), HandlerFault);
        EXPECT_THROW(WriteU64Le(packet, at, 1), HandlerFault);
    }
    // A fault has to come before any byte is stored, so the packet must still equal a zeroed one.
    EXPECT_EQ(packet, GamePacket{});
}

// Most cases reach exactly one byte past 271 or before 0; for example, 265 with eight bytes needs
// byte 272. INT32_MAX and INT32_MIN are offsets where adding the width would overflow an int, and
// they must still fault.
INSTANTIATE_TEST_SUITE_P(Positions, ReadOutsideThePacket,
                         testing::Values(OutsideCase{-1, 1}, OutsideCase{272, 1},
                                         OutsideCase{271, 2}, OutsideCase{269, 4},
                                         OutsideCase{-2, 4}, OutsideCase{265, 8},
                                         OutsideCase{INT32_MAX, 8}, OutsideCase{INT32_MIN, 4}));

// The ranges 264..271, 270..271 and 271 all end on the last byte and must not fault; the 0x7F in
// byte 271 becomes the top byte of each little-endian value.
TEST(GamePacket, TheLastBytesAreInside) {
    GamePacket packet{};
    packet[271] = 0x7F;
    EXPECT_EQ(ReadU8(packet, 271), 0x7F);
    EXPECT_EQ(ReadU16Le(packet, 270), 0x7F00);
    EXPECT_EQ(ReadU64Le(packet, 264), 0x7F00000000000000ULL);
}

} // namespace
} // namespace corvana
