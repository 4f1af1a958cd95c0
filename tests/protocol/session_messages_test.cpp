/*
 * Checks the login packet: the type at byte 3, and the name from byte 16 and the token from byte
 * 32 in single bytes. It also checks failure on two-byte text or a token past the packet, and the
 * sequence bytes the stamp adds.
 */
#include "protocol/message_catalogue.h"
#include "protocol/session_messages.h"

#include <QString>
#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(LoginPacket, NameFromByte16TokenFromByte32RestZero) {
    const auto packet = BuildLoginPacket(u"alice", u"tok3n");
    ASSERT_TRUE(packet);
    GamePacket expected{};
    expected[3] = MSG_LOGIN;
    for (int i = 0; i < 5; ++i) {
        expected[16 + i] = static_cast<quint8>("alice"[i]);
        expected[32 + i] = static_cast<quint8>("tok3n"[i]);
    }
    EXPECT_EQ(*packet, expected);
}

// The 20-letter name fills bytes 16 to 35. The token's T replaces q at byte 32, and the name's r
// at byte 33 is left standing.
TEST(LoginPacket, ALongNameIsOverwrittenByTheToken) {
    const auto packet = BuildLoginPacket(u"abcdefghijklmnopqrst", u"T");
    ASSERT_TRUE(packet);
    EXPECT_EQ((*packet)[31], 'p');
    EXPECT_EQ((*packet)[32], 'T');
    EXPECT_EQ((*packet)[33], 'r');
}

// From byte 32, a 240-character token ends at byte 271, the packet's last byte, while 241
// characters would need byte 272.
TEST(LoginPacket, FailsOnTwoByteCharactersOrATokenPastTheEnd) {
    EXPECT_FALSE(BuildLoginPacket(QString::fromUtf8("玩家"), u"t"));
    EXPECT_FALSE(BuildLoginPacket(u"u", QString::fromUtf8("令牌")));
    EXPECT_TRUE(BuildLoginPacket(u"u", QString(240, QLatin1Char('t'))));
    EXPECT_FALSE(BuildLoginPacket(u"u", QString(241, QLatin1Char('t'))));
}

TEST(LoginPacket, StampWritesTheSequenceBytes) {
    GamePacket packet = *BuildLoginPacket(u"u", u"t");
    StampLoginPacket(packet, {0x12, 0x34});
    EXPECT_EQ(packet[260], 0x12);
    EXPECT_EQ(packet[261], 0x34);
}

} // namespace
} // namespace corvana
