/*
 * Checks the three text readers and writers for fixed fields of a game packet. A table of cases
 * places a field's bytes from byte 16 and reads them back with the chosen reader. The other tests
 * cover fields outside the packet and writers that must stop or refuse when the text does not fit.
 */
#include "platform/handler_fault.h"
#include "protocol/packet_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Builds an otherwise zero packet with the given bytes copied from position at onward, so every
// byte after the field reads as 0.
GamePacket WithField(int at, const QByteArray& bytes) {
    GamePacket packet{};
    for (const char byte : bytes)
        packet[at++] = static_cast<quint8>(byte);
    return packet;
}

enum class Encoding { SingleByte, Gbk, DoubleByte };

struct ReadCase {
    const char* label;
    Encoding encoding;
    QByteArray field; // placed at byte 16
    int last;         // the field's last byte
    const char* utf8;
};

class ReadPacketText : public testing::TestWithParam<ReadCase> {};

// The field runs from byte 16 to c.last inclusive; single_fills_field, for example, ends at 19, so
// only the four bytes abcd are read.
TEST_P(ReadPacketText, DecodesTheField) {
    const ReadCase& c = GetParam();
    const GamePacket packet = WithField(16, c.field);
    QString text;
    switch (c.encoding) {
    case Encoding::SingleByte:
        text = ReadSingleByteText(packet, 16, c.last);
        break;
    case Encoding::Gbk:
        text = ReadGbkText(packet, 16, c.last);
        break;
    case Encoding::DoubleByte:
        text = ReadDoubleByteText(packet, 16, c.last);
        break;
    }
    EXPECT_EQ(text, QString::fromUtf8(c.utf8));
}

// The last argument turns each case's label into its test name.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadPacketText,
    testing::Values(
        ReadCase{"single_ends_at_zero", Encoding::SingleByte, QByteArray("abc\0def", 7), 31, "abc"},
        ReadCase{"single_fills_field", Encoding::SingleByte, "abcdefgh", 19, "abcd"},
        // A byte that is no character alone reads as "?".
        ReadCase{"single_lead_byte_alone", Encoding::SingleByte, "a\xc4z", 31, "a?z"},
        ReadCase{"gbk_mixed", Encoding::Gbk,
                 "a\xc4\xe3"
                 "b",
                 47, "a你b"},
        // A 0 trail byte belongs to its character and does not end the text.
        ReadCase{"gbk_zero_trail", Encoding::Gbk, QByteArray("\xc4\x00z", 3), 47, "?z"},
        ReadCase{"gbk_lead_in_last_byte", Encoding::Gbk, "ab\xc4\xe3", 18, "ab?"},
        ReadCase{"double_pairs", Encoding::DoubleByte, "\xc4\xe3\xba\xc3", 23, "你好"},
        // Every pair is one character, even when it is no GBK character.
        ReadCase{"double_ascii_pair", Encoding::DoubleByte, "ab\xc4\xe3", 23, "?你"},
        ReadCase{"double_zero_lead_ends", Encoding::DoubleByte, QByteArray("\xc4\xe3\x00x", 4), 23,
                 "你"},
        // An odd field length leaves the last byte unread.
        ReadCase{"double_odd_field", Encoding::DoubleByte, "\xc4\xe3\xba\xc3", 18, "你"}),
    [](const auto& info) { return std::string(info.param.label); });

// The packet's last byte is 271, so a field ending at 272 or beyond, or one starting at -1, is out
// of range.
TEST(PacketText, FieldsOutsideThePacketThrow) {
    const GamePacket packet{};
    EXPECT_THROW(ReadSingleByteText(packet, 260, 272), HandlerFault);
    EXPECT_THROW(ReadGbkText(packet, -1, 10), HandlerFault);
    EXPECT_THROW(ReadDoubleByteText(packet, 270, 300), HandlerFault);
}

// The wide character would take bytes 271 and 272, so writing ends after b. The returned 271 is
// the position after the last byte written, and byte 271 keeps its 0.
TEST(PacketText, GbkWriterStopsBeforeACharacterThatWouldPassTheEnd) {
    GamePacket packet{};
    const int end = WriteGbkText(packet, 269, QString::fromUtf8("ab你c"), 271);
    EXPECT_EQ(end, 271);
    EXPECT_EQ(packet[269], 'a');
    EXPECT_EQ(packet[270], 'b');
    EXPECT_EQ(packet[271], 0);
}

// A successful write returns the position after its last byte, 16 + 4 = 20 for user. An empty
// result is a refusal: Chinese text in single bytes, abc at 30 needing bytes 30 to 32 past the
// last byte 31, or ASCII given to the double-byte writer.
TEST(PacketText, SingleAndDoubleByteWritersRefuseWhatTheyCannotHold) {
    GamePacket packet{};
    EXPECT_EQ(WriteSingleByteText(packet, 16, u"user", 31), 20);
    EXPECT_FALSE(WriteSingleByteText(packet, 16, QString::fromUtf8("用户"), 31));
    EXPECT_FALSE(WriteSingleByteText(packet, 30, u"abc", 31));
    EXPECT_EQ(WriteDoubleByteText(packet, 72, QString::fromUtf8("你好"), 79), 76);
    EXPECT_EQ(ReadDoubleByteText(packet, 72, 79), QString::fromUtf8("你好"));
    EXPECT_FALSE(WriteDoubleByteText(packet, 72, u"ab", 79));
}

} // namespace
} // namespace corvana
