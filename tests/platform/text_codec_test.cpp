/*
 * Tests the GBK text conversions. ToGbk and FromGbk must round-trip, give exact bytes, turn
 * characters outside GBK into '?', and decode a truncated byte pair without dropping the text
 * before it. DisplayColumns and IsSingleByteChar are checked by counting the GBK bytes of each
 * text.
 */
#include "platform/text_codec.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(TextCodec, GbkRoundTripAndBytes) {
    const QString text = QString::fromUtf8("中文ab");
    const QByteArray gbk = ToGbk(text);
    // Each Chinese character takes two bytes and each ASCII letter one, so four characters give
    // six bytes.
    EXPECT_EQ(gbk, QByteArray("\xd6\xd0\xce\xc4"
                              "ab"));
    EXPECT_EQ(FromGbk(gbk), text);
}

TEST(TextCodec, UnrepresentableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(ToGbk(QString::fromUtf8("a\u0E01b")), QByteArray("a?b"));
}

// The third byte begins a two-byte pair whose second byte is missing.
TEST(TextCodec, MalformedGbkDecodesWithoutLosingTheRest) {
    // A lone lead byte at the end must not swallow anything before it.
    EXPECT_TRUE(FromGbk(QByteArray("ab\xd6", 3)).startsWith(QStringLiteral("ab")));
}

// The columns are the text's GBK byte count. firstIsSingle says whether the first character
// encodes to one byte.
struct ColumnCase {
    const char* utf8;
    int columns;
    bool firstIsSingle;
};

class DisplayColumnsTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(DisplayColumnsTest, CountsOneColumnPerGbkByte) {
    const QString text = QString::fromUtf8(GetParam().utf8);
    EXPECT_EQ(DisplayColumns(text), GetParam().columns);
    EXPECT_EQ(IsSingleByteChar(text), GetParam().firstIsSingle);
}

// For example, "a中" is 1 + 2 = 3 columns and starts with a single-byte character; "中文ab" is 2 + 2
// + 1 + 1 = 6.
INSTANTIATE_TEST_SUITE_P(Texts, DisplayColumnsTest,
                         testing::Values(ColumnCase{"a", 1, true}, ColumnCase{"中", 2, false},
                                         ColumnCase{"中文ab", 6, false}, ColumnCase{"a中", 3, true},
                                         // Not in GBK: becomes "?", one byte.
                                         ColumnCase{"\u0E01x", 2, true},
                                         // Full-width forms are two bytes in GBK.
                                         ColumnCase{"，!", 3, false}));

// A null QString counts as zero bytes.
TEST(TextCodec, EmptyTextHasNoColumns) {
    EXPECT_EQ(DisplayColumns(QString()), 0);
}

} // namespace
} // namespace corvana
