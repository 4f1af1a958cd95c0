/*
 * Checks ParseTableScript: each text line becomes a send, raw, expect, wait or close step, with
 * comments and blank lines dropped. A line it cannot read makes it return nothing and set the
 * error, prefixed with the line number.
 */
#include "protocol/message_catalogue.h"
#include "support/qt_printers.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_script.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

TEST(TableScript, ReadsEveryKindOfStep) {
    QString error;
    const auto script =
        ParseTableScript(u"# a login\n"
                         u"send 18 result=1 turnSeconds=0x0f advert=\"http://a b\"\n"
                         u"send 1 card[3]=0x0102 @200=7   # a raw byte\n"
                         u"raw 00ff10\n"
                         u"\n"
                         u"expect 3=18 260=0xab\n"
                         u"wait 250\n"
                         u"close\n",
                         &error);
    ASSERT_TRUE(script) << error.toStdString();
    // Eight lines give six steps: the comment line and the blank line yield none, and the trailing
    // # note on the deal line is ignored.
    ASSERT_EQ(script->size(), 6u);
    // The script's hex 0x0f equals 15, and the quoted advert keeps its space.
    const GamePacket login = ServerPacket(MSG_LOGIN_REPLY)
                                 .Set("result", 1)
                                 .Set("turnSeconds", 15)
                                 .Set("advert", QStringLiteral("http://a b"));
    EXPECT_EQ(std::get<SendStep>((*script)[0]).packet, login);
    // card[3]= sets index 3 of the card field, and @200= writes a raw byte, as SetByte does.
    const GamePacket deal = ServerPacket(MSG_DEAL).Set("card", 3, 0x0102).SetByte(200, 7);
    EXPECT_EQ(std::get<SendStep>((*script)[1]).packet, deal);
    EXPECT_EQ(std::get<SendRawStep>((*script)[2]).bytes, QByteArray("\x00\xff\x10", 3));
    const auto expected = std::vector<std::pair<int, quint8>>{{3, 18}, {260, 0xab}};
    EXPECT_EQ(std::get<ExpectStep>((*script)[3]).bytes, expected);
    EXPECT_EQ(std::get<WaitStep>((*script)[4]).ms, 250);
    EXPECT_TRUE(std::holds_alternative<CloseStep>((*script)[5]));
}

struct BadLine {
    const char* label;
    const char16_t* line;
};

class TableScriptMistake : public testing::TestWithParam<BadLine> {};

TEST_P(TableScriptMistake, IsReportedWithItsLine) {
    QString error;
    const QString text = QStringLiteral("wait 1\n") + QString::fromUtf16(GetParam().line);
    EXPECT_FALSE(ParseTableScript(text, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 2:"))) << error.toStdString();
}

// Each bad line breaks one rule: an unknown step or field, a number that is not one, an offset
// outside the packet, a value above 255, an odd count of hex digits, or a field without a value.
// The lambda names each case by its label.
INSTANTIATE_TEST_SUITE_P(Lines, TableScriptMistake,
                         testing::Values(BadLine{"unknown_step", u"dance"},
                                         BadLine{"unknown_field", u"send 18 x=1"},
                                         BadLine{"bad_number", u"send 18 result=one"},
                                         BadLine{"byte_outside", u"expect 272=1"},
                                         BadLine{"value_too_big", u"expect 3=256"},
                                         BadLine{"odd_hex", u"raw 0f1"},
                                         BadLine{"missing_value", u"send 18 result"},
                                         BadLine{"raw_byte_outside", u"send 18 @300=1"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana::test
