#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "support/qt_printers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvana {
namespace {

class IniFileTest : public testing::Test {
protected:
    static constexpr qint64 kMaxBytes = 1 << 20;

    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.filePath("info.qx"); }

    void WriteRaw(const QByteArray& content) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadRaw() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    classIniFile ini_{path(), kMaxBytes};
};

struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    const char* expected; // UTF-8
};

class IniReadTest : public IniFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, ReadsAsTheProfileReaderDoes) {
    WriteRaw(GetParam().file);
    EXPECT_EQ(
        ini_.GetIniKey(QString::fromUtf8(GetParam().section), QString::fromUtf8(GetParam().key)),
        QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    testing::Values(
        ReadCase{"Plain", "[s]\r\nk=v\r\n", "s", "k", "v"},
        ReadCase{"LfLineEnds", "[s]\nk=v\nj=w\n", "s", "j", "w"},
        ReadCase{"NoFinalLineEnd", "[s]\r\nk=v", "s", "k", "v"},
        ReadCase{"Trimmed", "[s]\r\n  k  =   spaced value  \r\n", "s", "k", "spaced value"},
        ReadCase{"SectionCaseInsensitive", "[Hand1]\r\nk=v\r\n", "HAND1", "k", "v"},
        ReadCase{"KeyCaseInsensitive", "[s]\r\nScore=5\r\n", "s", "SCORE", "5"},
        ReadCase{"FirstKeyWins", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
        ReadCase{"FirstSectionWins", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", "k", "1"},
        ReadCase{"OnlyTheFirstSectionOfANameCounts", "[s]\r\nk=1\r\n[S]\r\nj=2\r\n", "s", "j", ""},
        ReadCase{"KeysBeforeAnySection", "k=1\r\n[s]\r\nj=2\r\n", "s", "k", ""},
        ReadCase{"KeyOnlyInOtherSection", "[a]\r\nk=1\r\n[b]\r\nj=2\r\n", "b", "k", ""},
        ReadCase{"EmptyValue", "[s]\r\nk=\r\n", "s", "k", ""},
        ReadCase{"MissingKey", "[s]\r\nk=v\r\n", "s", "x", ""},
        ReadCase{"MissingSection", "[s]\r\nk=v\r\n", "t", "k", ""},
        ReadCase{"EqualsInValue", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        ReadCase{"GbkOnDisk", "[\xc5\xc6\xbe\xd6]\r\n\xc3\xfb=\xd5\xc5\xc8\xfd\r\n", "牌局", "名",
                 "张三"},
        ReadCase{"NulEndsTheValue", QByteArray("[s]\r\nk=ab\0cd\r\n", 14), "s", "k", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

// Many keys of one reading, as the hand history and the saved stakes look them up.
TEST_F(IniFileTest, ASnapshotAnswersAsSingleReadsDo) {
    WriteRaw("[a]\r\nx=1\r\n[B]\r\nY= 2 \r\ny=3\r\n[a]\r\nz=4\r\n");
    const IniSnapshot snapshot = ini_.Read();
    for (const auto& [section, key] : {std::pair{"a", "x"}, {"b", "y"}, {"A", "z"}, {"c", "x"}})
        EXPECT_EQ(snapshot.GetIniKey(section, key), ini_.GetIniKey(section, key)) << section << key;
    EXPECT_EQ(snapshot.GetIniKey("b", "Y"), QStringLiteral("2"));
}

// A file over the cap reads as missing, and no write or delete replaces it.
TEST_F(IniFileTest, AFileOverTheCapIsNeitherReadNorReplaced) {
    const QByteArray content = "[s]\r\nk=v\r\n[t]\r\nj=w\r\n";
    WriteRaw(content);
    classIniFile small(path(), content.size() - 1);
    EXPECT_EQ(small.GetIniKey("s", "k"), QString());
    small.WriteIniKey("s", "k", "new");
    small.WriteIniKeys("u", {{"a", "1"}});
    small.DelIniKey("s", "k");
    small.DelIniSec("t");
    EXPECT_EQ(ReadRaw(), content);
    EXPECT_EQ(classIniFile(path(), content.size()).GetIniKey("s", "k"), QStringLiteral("v"));
}

TEST_F(IniFileTest, MissingFileReadsEmpty) {
    EXPECT_EQ(ini_.GetIniKey("s", "k"), QString());
}

TEST_F(IniFileTest, LongValueComesBackCutTo1023Bytes) {
    const QString value(1100, QLatin1Char('x'));
    ini_.WriteIniKey("s", "k", value);
    EXPECT_EQ(ini_.GetIniKey("s", "k"), value.left(1023));
}

TEST_F(IniFileTest, CutNeverSplitsATwoByteCharacter) {
    // 1022 single bytes then a two-byte character: only 1022 bytes fit whole.
    const QString value = QString(1022, QLatin1Char('x')) + QString::fromUtf8("中");
    ini_.WriteIniKey("s", "k", value);
    EXPECT_EQ(ini_.GetIniKey("s", "k"), QString(1022, QLatin1Char('x')));
}

TEST_F(IniFileTest, WriteCreatesFileSectionAndKeyWithCrlf) {
    ini_.WriteIniKey(QString::fromUtf8("牌局"), "k", QString::fromUtf8("张三"));
    EXPECT_EQ(ReadRaw(), QByteArray("[\xc5\xc6\xbe\xd6]\r\nk=\xd5\xc5\xc8\xfd\r\n"));
    EXPECT_EQ(ini_.GetIniKey(QString::fromUtf8("牌局"), "K"), QString::fromUtf8("张三"));
}

TEST_F(IniFileTest, WriteReplacesAndAppendsInPlace) {
    WriteRaw("; kept\n[a]\nx=1\ny=2\n\n[b]\nz=3\n");
    ini_.WriteIniKey("A", "X", "10"); // replace, first match
    ini_.WriteIniKey("a", "w", "4");  // new key at the end of its section, before the blank line
    ini_.WriteIniKey("c", "v", "5");  // new section at the end
    EXPECT_EQ(
        ReadRaw(),
        QByteArray("; kept\r\n[a]\r\nX=10\r\ny=2\r\nw=4\r\n\r\n[b]\r\nz=3\r\n[c]\r\nv=5\r\n"));
}

TEST_F(IniFileTest, WritingSeveralKeysEqualsWritingThemOneByOne) {
    const QByteArray start("; kept\n[a]\nx=1\n\n[b]\nz=3\n");
    WriteRaw(start);
    ini_.WriteIniKey("b", "y", "2");
    ini_.WriteIniKey("b", "Z", "4");
    ini_.WriteIniKey("b", "y", "5");
    const QByteArray oneByOne = ReadRaw();
    WriteRaw(start);
    ini_.WriteIniKeys("b", {{"y", "2"}, {"Z", "4"}, {"k=v", "refused"}, {"y", "5"}});
    EXPECT_EQ(ReadRaw(), oneByOne);
    EXPECT_EQ(oneByOne, QByteArray("; kept\r\n[a]\r\nx=1\r\n\r\n[b]\r\nZ=4\r\ny=5\r\n"));
}

TEST_F(IniFileTest, DeletesKeysAndSections) {
    WriteRaw("[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n");
    ini_.DelIniKey("a", "x");
    ini_.DelIniSec("B");
    EXPECT_EQ(ReadRaw(), QByteArray("[a]\r\ny=2\r\n"));
}

TEST_F(IniFileTest, LineBreaksInValuesCannotCreateKeysOrSections) {
    ini_.WriteIniKey("s", "k", "v\r\n[evil]\r\nk=injected");
    EXPECT_EQ(ini_.GetIniKey("evil", "k"), QString());
    EXPECT_EQ(ini_.GetIniKey("s", "k"), QString("v  [evil]  k=injected"));
}

TEST_F(IniFileTest, UnsafeNamesAreRefused) {
    const struct {
        const char* section;
        const char* key;
    } refused[] = {{"s]\r\n[t", "k"}, {"s", "k\nx"}, {"a]b", "k"},
                   {"s", "k=v"},      {"s", "[t]"},  {"s", ""}};
    for (const auto& names : refused)
        ini_.WriteIniKey(names.section, names.key, "v");
    ini_.WriteIniKeys("s", {{"k=v", "v"}, {"", "v"}});
    EXPECT_FALSE(QFile::exists(path()));
}

// Someone who can write in the data folder puts a link where the file belongs, naming a private
// file of the player's: the link is not followed, so nothing of that file is read, and a write
// replaces the link with a file that holds only what the client wrote, never writing to the
// file the link names.
TEST_F(IniFileTest, ALinkWhereTheFileBelongsIsReplacedNotWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.ini");
    const QByteArray secret = "[mine]\r\nkey=value\r\n";
    WriteRaw(secret);
    ASSERT_TRUE(QFile::rename(path(), victim) && QFile::link(victim, path()));
    EXPECT_EQ(ini_.GetIniKey("mine", "key"), QString());
    ini_.WriteIniKey("s", "k", "v");
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), secret);
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(ReadRaw(), "[s]\r\nk=v\r\n");
}

// The file on disk must be one whole version or the other at any moment, and after a writer
// that dies at any moment: read it while a writer in a child process replaces it over and over,
// then kill the writer mid-stream.
TEST_F(IniFileTest, AWriterSeenOrKilledAtAnyMomentLeavesAWholeFile) {
    const QString big(60000, QLatin1Char('a'));
    ini_.WriteIniKey("s", "k", big);
    const QByteArray versionA = ReadRaw();
    QByteArray versionB = versionA;
    versionB.replace('a', 'b');

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        classIniFile writer(path(), kMaxBytes);
        for (int i = 0;; ++i)
            writer.WriteIniKey("s", "k", QString(60000, QLatin1Char(i % 2 ? 'a' : 'b')));
    }
    // The writer is killed once it has replaced the file a number of times, so it is in its loop
    // however late a loaded machine let it start.
    constexpr int kReplacements = 20;
    int replacements = 0;
    qsizetype tornSize = -1;
    QByteArray last = versionA;
    const QDeadlineTimer deadline(30000);
    while (replacements < kReplacements && !deadline.hasExpired()) {
        const QByteArray seen = ReadRaw();
        const bool whole = seen == versionA || seen == versionB;
        if (!whole && tornSize < 0)
            tornSize = seen.size();
        if (whole && seen != last)
            ++replacements;
        last = seen;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(tornSize, -1) << "a reader saw a file of " << tornSize << " bytes";
    ASSERT_EQ(replacements, kReplacements) << "the writer did not get going";

    const QByteArray content = ReadRaw();
    EXPECT_TRUE(content == versionA || content == versionB) << "file size " << content.size();
}

} // namespace
} // namespace corvana
