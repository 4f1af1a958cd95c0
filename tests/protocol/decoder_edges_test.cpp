/*
 * Probes decoders at their limits: signed fields the client refuses, played-card indices past the
 * stored cards, and text fields without a terminator, with invalid GBK, or with a double-byte
 * character that crosses the field's end. It also checks the sign and width of a few numeric
 * fields. Packets come from ServerPacket through named fields or raw byte writes, and each text
 * case pairs a packet with a one-line accessor that decodes it and returns a single string.
 */
#include "platform/handler_fault.h"
#include "platform/text_codec.h"
#include "protocol/chat_message.h"
#include "protocol/deal_message.h"
#include "protocol/message_catalogue.h"
#include "protocol/play_message.h"
#include "protocol/player_info_message.h"
#include "protocol/seating_messages.h"
#include "protocol/settle_message.h"
#include "support/qt_printers.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>
#include <utility>

namespace corvana {
namespace {

using test::ServerPacket;

// A signed field the client cannot use decodes without a fault; the fault comes when the value
// is taken, so the handler's earlier steps stay done.
struct RefusedCase {
    const char* label;
    GamePacket packet;
    // Decodes the packet and returns the one field under test.
    CheckedValue<qint32> (*field)(const GamePacket&);
};

class RefusedSignedField : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSignedField, FaultsOnlyWhenTaken) {
    const RefusedCase& c = GetParam();
    CheckedValue<qint32> value;
    // Decoding itself must not throw, even when the field is refused.
    ASSERT_NO_THROW(value = c.field(c.packet));
    EXPECT_FALSE(value.IsValid());
    // The refused value stays readable through Raw and is negative there; only Get raises
    // HandlerFault.
    EXPECT_LT(value.Raw(), 0);
    EXPECT_THROW(value.Get(), HandlerFault);
}

INSTANTIATE_TEST_SUITE_P(
    TopByteOf128, RefusedSignedField,
    testing::Values(RefusedCase{"dealCard", ServerPacket(MSG_DEAL).SetByte(16 + 4 * 5 + 3, 0x80),
                                [](const GamePacket& m) { return DecodeDealMessage(m).Cards[5]; }},
                    RefusedCase{"dealHandId", ServerPacket(MSG_DEAL).SetByte(271, 0x80),
                                [](const GamePacket& m) { return DecodeDealMessage(m).HandId; }},
                    RefusedCase{
                        "statusHandId", ServerPacket(MSG_TABLE_STATUS).Set("handId", -1),
                        [](const GamePacket& m) { return DecodeTableStatusMessage(m).HandId; }},
                    RefusedCase{"chatChannel", ServerPacket(MSG_CHAT).SetByte(236, 0x80),
                                [](const GamePacket& m) { return DecodeChatMessage(m).Channel; }}),
    [](const auto& info) { return std::string(info.param.label); });

// Card 5 is refused, while card 4, card 6 and HandId still decode normally.
TEST(DealDecoder, ARefusedCardLeavesTheOthersUsable) {
    const DealMessage deal = DecodeDealMessage(
        ServerPacket(MSG_DEAL).Set("card", 4, 0x7F020F01).SetByte(16 + 4 * 5 + 3, 0xFF));
    EXPECT_EQ(deal.Cards[4].Get(), 0x7F020F01);
    EXPECT_EQ(deal.Cards[6].Get(), 0);
    EXPECT_EQ(deal.HandId.Get(), 0);
}

TEST(PlayDecoder, ACountBeyondTheCardsReadsNothingPastThePacket) {
    const PlayMessage play = DecodePlayMessage(ServerPacket(MSG_PLAYED).Set("count", 255));
    // A count of 255 is kept as sent. Card accepts only indices from 0 to kPlayedCardsMost - 1 and
    // faults outside that range.
    EXPECT_EQ(play.Count, 255);
    EXPECT_NO_THROW(play.Card(kPlayedCardsMost - 1));
    EXPECT_THROW(play.Card(kPlayedCardsMost), HandlerFault);
    EXPECT_THROW(play.Card(-1), HandlerFault);
}

struct TextCase {
    const char* label;
    GamePacket packet;
    QString (*text)(const GamePacket&);
    QString expected;
};

class DecodedText : public testing::TestWithParam<TextCase> {};

TEST_P(DecodedText, KeepsItsEncodingAndEnd) {
    EXPECT_EQ(GetParam().text(GetParam().packet), GetParam().expected);
}

// Sets every byte from first to last, both included.
GamePacket Filled(quint8 type, int first, int last, quint8 byte) {
    ServerPacket packet(type);
    for (int at = first; at <= last; ++at)
        packet.SetByte(at, byte);
    return packet;
}

// Copies the given bytes one by one into a copy of the packet, starting at at.
GamePacket WithBytes(GamePacket packet, int at, QByteArrayView bytes) {
    for (const char byte : bytes)
        packet[static_cast<size_t>(at++)] = static_cast<quint8>(byte);
    return packet;
}

QString NoticeText(const GamePacket& m) {
    return DecodeNoticeMessage(m).Text;
}
// The departed account name's bytes, one Latin-1 character each.
QString LeftName(const GamePacket& m) {
    return QString::fromLatin1(DecodePlayerLeftMessage(m).UserId);
}
QString FeeText(const GamePacket& m) {
    return DecodeSettleMessage(m).FeeText;
}
QString Nickname(const GamePacket& m) {
    return DecodePlayerInfoMessage(m).Detail.username;
}
QString FaceId(const GamePacket& m) {
    return DecodePlayerInfoMessage(m).Detail.FaceId;
}
QString ChatText(const GamePacket& m) {
    return DecodeChatMessage(m).Text;
}

// Each field's length shows in the cases. 256 'n' bytes from 16 read as 200 characters, so a
// notice has 200 bytes. Chat stops before byte 216 unless a lead byte sits at 215; that lead byte
// followed by a zero reads as '?'. A settle fee field is 20 bytes from 175, and a lead byte at its
// last place takes the next byte. An invalid GBK pair becomes one '?'. An empty face id reads as
// m1. A shifted name lowers only a nonzero first byte by one, so 'b' becomes 'a' and 0xC1 becomes
// 0xC0, and a leading zero byte is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodedText,
    testing::Values(
        // no 0 byte: the text runs to the field's end and not past it
        TextCase{"unterminatedNotice", Filled(MSG_NOTICE, 16, 271, 'n'), NoticeText,
                 QString(200, u'n')},
        TextCase{"invalidGbkNotice",
                 WithBytes(ServerPacket(MSG_NOTICE), 16,
                           "\xFF\xFF"
                           "a"),
                 NoticeText, QStringLiteral("?a")},
        TextCase{"invalidGbkNickname",
                 WithBytes(ServerPacket(MSG_PLAYER_INFO), 16,
                           "\x81\x20"
                           "b"),
                 Nickname, QStringLiteral("?b")},
        TextCase{"emptyHead", ServerPacket(MSG_PLAYER_INFO), FaceId, QStringLiteral("m1")},
        TextCase{"shiftedName",
                 ServerPacket(MSG_PLAYER_LEFT).Set("shifted", 1).Set("name", QStringLiteral("bob")),
                 LeftName, QStringLiteral("aob")},
        TextCase{"shiftedZeroNamesNoCharacter",
                 ServerPacket(MSG_PLAYER_LEFT).Set("shifted", 1).SetByte(17, 'x'), LeftName,
                 QChar(0) + QStringLiteral("x")},
        TextCase{"zeroFirstByteStillTaken", ServerPacket(MSG_PLAYER_LEFT).SetByte(17, 'y'),
                 LeftName, QChar(0) + QStringLiteral("y")},
        TextCase{"nonAsciiNameKeepsItsBytes",
                 WithBytes(ServerPacket(MSG_PLAYER_LEFT).Set("shifted", 1), 16, "\xC1\xEE\xCB"),
                 LeftName, QString::fromLatin1("\xC0\xEE\xCB")},
        TextCase{"feeTextEndsAtZero",
                 WithBytes(ServerPacket(MSG_SETTLE), 175, ToGbk(u"服务费") + '\0' + "xyz"), FeeText,
                 QStringLiteral("服务费")},
        // a lead byte in the field's last place takes the byte after the field
        TextCase{"feeTextLeadByteAtTheEnd",
                 WithBytes(ServerPacket(MSG_SETTLE), 175, QByteArray(19, 'a') + ToGbk(u"费")),
                 FeeText, QString(19, u'a') + QStringLiteral("费")},
        // a chat line: up to byte 215, or 216 when a character starts at 215
        TextCase{"chatTextStopsBeforeByte216", Filled(MSG_CHAT, 16, 235, 'c'), ChatText,
                 QString(200, u'c')},
        TextCase{"chatLeadByteAt215TakesByte216",
                 WithBytes(Filled(MSG_CHAT, 16, 214, 'c'), 215, ToGbk(u"你") + "zz"), ChatText,
                 QString(199, u'c') + QStringLiteral("你")},
        TextCase{"chatLeadByteAt215BeforeAZero",
                 WithBytes(Filled(MSG_CHAT, 16, 214, 'c'), 215, "\xC4"), ChatText,
                 QString(199, u'c') + QStringLiteral("?")},
        TextCase{"chatPairEndingOn215",
                 WithBytes(Filled(MSG_CHAT, 16, 235, 'c'), 214, ToGbk(u"你")), ChatText,
                 QString(198, u'c') + QStringLiteral("你")},
        TextCase{"chatEndsAtZero",
                 WithBytes(ServerPacket(MSG_CHAT), 16, ToGbk(u"好牌") + '\0' + "xyz"), ChatText,
                 QStringLiteral("好牌")}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ChatDecoder, OnlyTheLowFourBitsOfTheSenderNameASeat) {
    // 0x24 gives 4, 0xF0 gives 0 and 0x0F gives 15, so the high four bits are dropped.
    for (const auto& [byte, mask] : {std::pair<quint8, quint8>{0x24, 4}, {0xF0, 0}, {0x0F, 15}}) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(DecodeChatMessage(ServerPacket(MSG_CHAT).Set("seat", byte)).SenderMask, mask);
    }
}

TEST(SettleDecoder, BigEndianFieldsAreUnsigned) {
    // Writing -1 into roomBase reads back as 0xFFFFFFFF, and 0xFFFE in cardPoints is not
    // sign-extended.
    const SettleMessage record =
        DecodeSettleMessage(ServerPacket(MSG_SETTLE).Set("roomBase", -1).Set("cardPoints", 0xFFFE));
    EXPECT_EQ(record.RoomBase, 0xFFFFFFFFu);
    EXPECT_EQ(record.CardPoints, 0xFFFE);
}

TEST(PlayerInfoDecoder, StatisticsAreSigned) {
    // A win count of -7 stays negative, unlike the unsigned settle fields.
    const PlayerDetail detail =
        DecodePlayerInfoMessage(ServerPacket(MSG_PLAYER_INFO).Set("winCount", -7)).Detail;
    EXPECT_EQ(detail.WinCount, -7);
}

} // namespace
} // namespace corvana
