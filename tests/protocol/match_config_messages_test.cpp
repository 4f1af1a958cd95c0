// The configuration and server-time messages as the server writes them: the base stake moves
// with the address's length, and the tournament requests carry nothing but their type and run.
#include "platform/handler_fault.h"
#include "protocol/match_config_messages.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::PacketWithBytes;
using test::ServerPacket;

// 32 characters in mixed case, compared back unchanged, so the decoder neither alters case nor
// cuts the text short.
const QString kMd5 = QStringLiteral("0123456789ABCDEF0123456789abcdef");

// A configuration message with this address, the setting bytes 7, 8, 9 and the base stake
// written behind the address's zero byte.
ServerPacket ConfigWithStake(const QString& url, int zeroAt, quint32 stake) {
    ServerPacket packet(MSG_MATCH_CONFIG);
    packet.Set("md5", kMd5).Set("url", url);
    // The three setting bytes sit directly after the address's zero byte at zeroAt.
    packet.SetByte(zeroAt + 1, 7).SetByte(zeroAt + 2, 8).SetByte(zeroAt + 3, 9);
    for (int i = 0; i < 4; ++i)
        packet.SetByte(zeroAt + 4 + i, static_cast<quint8>(stake >> (8 * i)));
    return packet;
}

// zeroAt is the address's start, byte 48, plus its encoded length: 14 bytes put the zero at 62 and
// 33 bytes at 81. The GBK address counts its two Chinese characters as two bytes each, 17 bytes in
// all, hence 65.
TEST(MatchConfigMessage, BaseStakeFollowsTheAddressWhereverItEnds) {
    const struct {
        const char* name;
        QString url;
        int zeroAt;
        quint32 stake;
        double roomBase;
    } cases[] = {
        {"short address", QStringLiteral("http://a/m.xml"), 62, 500, 500},
        {"longer address moves the stake", QStringLiteral("http://site.example/cfg/match.xml"), 81,
         500, 500},
        {"a GBK address counts its bytes", QStringLiteral("http://a/比赛.xml"), 65, 1, 1},
        {"0 stands for 200", QStringLiteral("http://a/m.xml"), 62, 0, 200},
        {"every bit pattern is a stake", QStringLiteral("http://a/m.xml"), 62, 4294967295u,
         4294967295.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MatchConfigMessage config =
            DecodeMatchConfigMessage(ConfigWithStake(c.url, c.zeroAt, c.stake));
        EXPECT_EQ(config.Md5, kMd5);
        EXPECT_EQ(config.Url, c.url);
        EXPECT_EQ(config.Session, 7);
        EXPECT_EQ(config.Direction, 8);
        EXPECT_EQ(config.Vip, 9);
        ASSERT_TRUE(config.BaseStake.has_value());
        EXPECT_EQ(*config.BaseStake, c.stake);
        // RoomBase turns the stake into a double and replaces 0 with 200; the largest unsigned
        // stake comes through with no sign change.
        EXPECT_EQ(config.RoomBase(), c.roomBase);
    }
}

TEST(MatchConfigMessage, TextsAreTrimmedAndAFullAddressHasNoStake) {
    ServerPacket padded(MSG_MATCH_CONFIG);
    padded.Set("md5", QStringLiteral("  abc  ")).Set("url", QStringLiteral(" http://a/m.xml "));
    const MatchConfigMessage trimmed = DecodeMatchConfigMessage(padded);
    EXPECT_EQ(trimmed.Md5, QStringLiteral("abc"));
    EXPECT_EQ(trimmed.Url, QStringLiteral("http://a/m.xml"));
    EXPECT_EQ(trimmed.RoomBase(), 200) << "the stake bytes behind the address are all 0";

    ServerPacket full(MSG_MATCH_CONFIG);
    // 208 characters fill the address field from byte 48 through 255, leaving no zero and no room
    // for settings or a stake, so both the stake and the room base are empty.
    full.Set("url", QString(208, QLatin1Char('u')));
    const MatchConfigMessage noStake = DecodeMatchConfigMessage(full);
    EXPECT_EQ(noStake.Url.size(), 208);
    EXPECT_FALSE(noStake.BaseStake.has_value());
    EXPECT_FALSE(noStake.RoomBase().has_value());

    // A double-byte character whose first byte is the field's last takes byte 256 with it.
    ServerPacket split(MSG_MATCH_CONFIG);
    // 207 characters end at byte 254, so the lead byte at 255 is the field's last and its partner
    // at 256 lies past the field.
    split.Set("url", QString(207, QLatin1Char('u')));
    split.SetByte(255, 0xB1).SetByte(256, 0xC8);
    const MatchConfigMessage acrossTheEnd = DecodeMatchConfigMessage(split);
    EXPECT_EQ(acrossTheEnd.Url, QString(207, QLatin1Char('u')) + QStringLiteral("比"));
    EXPECT_FALSE(acrossTheEnd.BaseStake.has_value());

    // A packet of zeros gives empty texts rather than a failure.
    EXPECT_TRUE(DecodeMatchConfigMessage(ServerPacket(MSG_MATCH_CONFIG)).Url.isEmpty());
    EXPECT_TRUE(DecodeMatchConfigMessage(ServerPacket(MSG_MATCH_CONFIG)).Md5.isEmpty());
}

TEST(MatchConfigMessage, Md5StopsAtItsFieldEvenWithoutAZero) {
    ServerPacket packet(MSG_MATCH_CONFIG);
    packet.Set("md5", kMd5).Set("url", QStringLiteral("http://a/m.xml"));
    EXPECT_EQ(DecodeMatchConfigMessage(packet).Md5, kMd5);
}

TEST(ServerTimeMessage, NegativeTimesAreRefusedWhereTheHandlerTakesThem) {
    // 2147483647, the largest signed 32-bit value, is accepted; -1 is kept but refused at Get.
    EXPECT_EQ(DecodeServerTimeMessage(ServerPacket(MSG_SERVER_TIME).Set("time", 1796000000))
                  .ServerTime.Get(),
              1796000000);
    EXPECT_EQ(DecodeServerTimeMessage(ServerPacket(MSG_SERVER_TIME).Set("time", 2147483647))
                  .ServerTime.Get(),
              2147483647);
    const ServerTimeMessage negative =
        DecodeServerTimeMessage(ServerPacket(MSG_SERVER_TIME).Set("time", -1));
    EXPECT_FALSE(negative.ServerTime.IsValid());
    EXPECT_THROW(negative.ServerTime.Get(), HandlerFault);
}

// Multi-byte values go little-endian from byte 16: 258 is 0x0102, so bytes 16 and 17 hold 2 and 1.
// The server-time request sets only its type at byte 3.
TEST(MatchRequests, CarryTheTypeAndTheRunIdOnly) {
    const struct {
        const char* name;
        GamePacket built;
        GamePacket expected;
    } cases[] = {
        {"sign-up", BuildMatchSignUpPacket(258), PacketWithBytes({{3, 72}, {16, 2}, {17, 1}})},
        {"ranking", BuildMatchRankRequestPacket(0x7f654321),
         PacketWithBytes({{3, 79}, {16, 0x21}, {17, 0x43}, {18, 0x65}, {19, 0x7f}})},
        {"server time", BuildServerTimeRequestPacket(), PacketWithBytes({{3, 81}})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

} // namespace
} // namespace corvana
