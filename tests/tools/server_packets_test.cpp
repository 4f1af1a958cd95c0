/*
 * Checks that ServerPacket places each named field of a message type at its byte offset, in the
 * field's width, byte order and text encoding. It also checks that it throws std::invalid_argument
 * for names, indexes, value types or texts a field cannot take. Every server-to-client type in
 * MessageCatalogue must build, with all of its fields inside kPacketSize.
 */
#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"
#include "support/qt_printers.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace corvana::test {
namespace {

TEST(ServerPacket, FieldsLandOnTheirBytes) {
    const GamePacket reply = ServerPacket(MSG_LOGIN_REPLY)
                                 .Set("turnSeconds", 15)
                                 .Set("result", 1)
                                 .Set("advert", QStringLiteral("http://ad"))
                                 .Set("seq0", 0xA1)
                                 .Set("seq1", 0xA2);
    EXPECT_EQ(reply[3], 18);
    EXPECT_EQ(reply[11], 15);
    EXPECT_EQ(reply[15], 1);
    EXPECT_EQ(reply[16], 'h');
    EXPECT_EQ(reply[24], 'd');
    EXPECT_EQ(reply[25], 0);
    EXPECT_EQ(reply[260], 0xA1);
    EXPECT_EQ(reply[261], 0xA2);
}

TEST(ServerPacket, NumbersTakeTheirWidthAndByteOrder) {
    const GamePacket settle = ServerPacket(MSG_SETTLE)
                                  .Set("roomBase", 0x01020304)
                                  .Set("card", 2, 0x0B0A0908)
                                  .Set("cardPoints", 0x0102)
                                  .Set("total", 0x0102030405060708);
    EXPECT_EQ(settle[8], 0x01); // big-endian
    EXPECT_EQ(settle[11], 0x04);
    EXPECT_EQ(settle[28], 0x08); // card 2 from byte 20 + 8, little-endian
    EXPECT_EQ(settle[31], 0x0B);
    // cardPoints is two bytes big-endian from byte 151, and total is eight bytes little-endian
    // from byte 130: 0x08 at 130 up to 0x01 at 137.
    EXPECT_EQ(settle[151], 0x01);
    EXPECT_EQ(settle[152], 0x02);
    EXPECT_EQ(settle[130], 0x08);
    EXPECT_EQ(settle[137], 0x01);
}

TEST(ServerPacket, TextsUseTheirFieldsEncoding) {
    const GamePacket info = ServerPacket(MSG_PLAYER_INFO)
                                .Set("username", QString::fromUtf8("玩家a"))
                                .Set("levelName", QString::fromUtf8("你好"))
                                .Set("uid", QStringLiteral("bob"));
    // Each text field is read back with its own decoder: GBK, a double-byte one and a single-byte
    // one.
    EXPECT_EQ(ReadGbkText(info, 16, 47), QString::fromUtf8("玩家a"));
    EXPECT_EQ(ReadDoubleByteText(info, 72, 79), QString::fromUtf8("你好"));
    EXPECT_EQ(ReadSingleByteText(info, 168, 183), QStringLiteral("bob"));
}

TEST(ServerPacket, MistakesInTheTestAreRefused) {
    ServerPacket packet(MSG_DEAL);
    EXPECT_THROW(packet.Set("nonsense", 1), std::invalid_argument);
    // Card index 27 lies past the field's count, and a text for the numeric card field is refused
    // too.
    EXPECT_THROW(packet.Set("card", 27, 1), std::invalid_argument);
    EXPECT_THROW(packet.Set("card", QStringLiteral("x")), std::invalid_argument);
    ServerPacket left(MSG_PLAYER_LEFT);
    // Seventeen characters are too many for the name field, and the Chinese name is refused as
    // well.
    EXPECT_THROW(left.Set("name", QString(17, QLatin1Char('n'))), std::invalid_argument);
    EXPECT_THROW(left.Set("name", QString::fromUtf8("玩家")), std::invalid_argument);
}

TEST(ServerPacket, EveryServerTypeCanBeBuilt) {
    for (const MessageInfo& info : MessageCatalogue()) {
        if (info.direction != Direction::ServerToClient)
            continue;
        // Byte 6 carries the seat field, and each field's start plus size times count must end
        // within the packet.
        const GamePacket packet = ServerPacket(info.type).Set("seat", 4);
        EXPECT_EQ(packet[3], info.type);
        EXPECT_EQ(packet[6], 4);
        for (const FieldSpec& desc : ServerMessageFields(info.type))
            EXPECT_LE(desc.at + desc.size * desc.count, kPacketSize) << desc.name;
    }
}

} // namespace
} // namespace corvana::test
