// The server's notice as the server writes it: the award modes start their text a byte later,
// and a mode beyond the signed 16-bit range is refused where the handler takes it.
#include "platform/handler_fault.h"
#include "protocol/message_catalogue.h"
#include "protocol/server_notice_message.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

// Each colour channel is a single byte read back unchanged. The mode is read through Get, which
// throws for a mode out of range.
TEST(ServerNoticeMessage, ReadsModeTextAndColour) {
    const ServerNoticeMessage notice =
        DecodeServerNoticeMessage(ServerPacket(MSG_SERVER_NOTICE)
                                      .Set("mode", 6)
                                      .Set("text", QStringLiteral("XX红XX奖池开奖"))
                                      .Set("red", 0xFF)
                                      .Set("green", 0x80)
                                      .Set("blue", 0x01));
    EXPECT_EQ(notice.Mode.Get(), 6);
    EXPECT_EQ(notice.Text, QStringLiteral("XX红XX奖池开奖"));
    EXPECT_EQ(notice.Red, 0xFF);
    EXPECT_EQ(notice.Green, 0x80);
    EXPECT_EQ(notice.Blue, 0x01);
}

// For modes 7 and 8, the X written into byte 18 after the award text must not appear, since their
// text starts at byte 19. Mode 2 keeps the X at the front, because its text starts at byte 18.
TEST(ServerNoticeMessage, AwardModesSkipByteEighteen) {
    for (const int mode : {7, 8}) {
        ServerPacket packet(MSG_SERVER_NOTICE);
        packet.Set("mode", mode).Set("awardText", QStringLiteral("0;1500;0;3"));
        packet.SetByte(18, 'X');
        EXPECT_EQ(DecodeServerNoticeMessage(packet).Text, QStringLiteral("0;1500;0;3")) << mode;
    }
    ServerPacket plain(MSG_SERVER_NOTICE);
    plain.Set("mode", 2).Set("text", QStringLiteral("X0;1"));
    EXPECT_EQ(DecodeServerNoticeMessage(plain).Text, QStringLiteral("X0;1"));
}

// 238 characters from byte 18 end at byte 255 (18 + 238 - 1), and the 7 in byte 256 must not be
// added to the text.
TEST(ServerNoticeMessage, ATextFillingTheFieldEndsAtByte255) {
    const QString full(238, QLatin1Char('9'));
    ServerPacket packet(MSG_SERVER_NOTICE);
    packet.Set("mode", 1).Set("text", full).SetByte(256, '7');
    EXPECT_EQ(DecodeServerNoticeMessage(packet).Text, full);
}

// 0x8001 is 32769, past the signed 16-bit maximum. Decoding still succeeds, but the mode reports
// itself invalid and Get throws HandlerFault; 32767 is the largest mode Get returns.
TEST(ServerNoticeMessage, AModeAbove32767IsRefusedWhenTaken) {
    const ServerNoticeMessage notice =
        DecodeServerNoticeMessage(ServerPacket(MSG_SERVER_NOTICE).Set("mode", 0x8001));
    EXPECT_FALSE(notice.Mode.IsValid());
    EXPECT_THROW(notice.Mode.Get(), HandlerFault);
    EXPECT_EQ(
        DecodeServerNoticeMessage(ServerPacket(MSG_SERVER_NOTICE).Set("mode", 32767)).Mode.Get(),
        32767);
}

} // namespace
} // namespace corvana
