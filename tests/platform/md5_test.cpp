/*
 * Checks the MD5 helpers. GetMd5OfBytes hashes the first n bytes of an array, with a count beyond
 * the array's size cut to the size and a negative count read as none. GetMd5OfString hashes the
 * GBK bytes of a string, and an empty string gives no digest. GetFileMd5 hashes a regular file no
 * larger than its cap.
 */
#include "platform/md5.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

struct Rfc1321Case {
    const char* input;
    const char* digest;
};

class Md5Rfc1321 : public testing::TestWithParam<Rfc1321Case> {};

TEST_P(Md5Rfc1321, MatchesTheReferenceDigest) {
    const QByteArray input(GetParam().input);
    // The full size is passed as the count, so every byte of the input is hashed.
    EXPECT_EQ(GetMd5OfBytes(input.size(), input), QLatin1String(GetParam().digest));
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Md5Rfc1321,
    testing::Values(Rfc1321Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                    Rfc1321Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                    Rfc1321Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                    Rfc1321Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                    Rfc1321Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                    Rfc1321Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                "d174ab98d277d9f5a5611c2c9f419d9f"},
                    Rfc1321Case{
                        "1234567890123456789012345678901234567890123456789012345678901234567890"
                        "1234567890",
                        "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(Md5, EmptyStringGivesNoDigest) {
    // An empty string gives an empty result, not the digest of zero bytes that an empty byte range
    // gives.
    EXPECT_EQ(GetMd5OfString(QString()), QString());
}

TEST(Md5, StringIsHashedAsItsGbkBytes) {
    EXPECT_EQ(GetMd5OfString(QStringLiteral("abc")), "900150983cd24fb0d6963f7d28e17f72");
    const QByteArray gbk("\xd6\xd0\xce\xc4\xd7\xd6"
                         "ab"); // 中文字ab: eight bytes
    EXPECT_EQ(GetMd5OfString(QString::fromUtf8("中文字ab")), GetMd5OfBytes(8, gbk));
}

TEST(Md5, OnlyTheFirstNBytesCount) {
    EXPECT_EQ(GetMd5OfBytes(3, QByteArray("abcdef")), "900150983cd24fb0d6963f7d28e17f72");
    // A count of 99 over three bytes is cut to the size and still hashes abc.
    EXPECT_EQ(GetMd5OfBytes(99, QByteArray("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // A negative count hashes no bytes and gives the digest of nothing.
    EXPECT_EQ(GetMd5OfBytes(-1, QByteArray("abc")), "d41d8cd98f00b204e9800998ecf8427e");
}

// A file is hashed when it is a regular file within the cap; a missing one is the digest of
// nothing; one over the cap and what is no file (a folder) are not read and have none.
TEST(Md5, FileDigest) {
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("message digest");
    file.close();
    // The file holds exactly 14 bytes. A cap of 14 reads it and a cap of 13 refuses it, so a file
    // exactly at the cap is still hashed. The missing case takes its expected digest from a
    // zero-byte hash.
    const struct {
        const char* name;
        QString path;
        qint64 cap;
        QString digest;
    } cases[] = {
        {"within the cap", path, 14, "f96b697d7cb7938d525a2f31aaf161d0"},
        {"over the cap", path, 13, {}},
        {"missing", dir.filePath("absent"), 14, GetMd5OfBytes(0, QByteArray("x"))},
        {"a folder", dir.path(), 14, {}},
    };
    // Each case names itself in the failure message, since every case runs through this one line.
    for (const auto& c : cases)
        EXPECT_EQ(GetFileMd5(c.path, c.cap), c.digest) << c.name;
}

} // namespace
} // namespace corvana
