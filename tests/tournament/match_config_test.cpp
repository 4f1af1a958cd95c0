// The configuration reader on documents of our own: a good one with every field, and ones
// that each lack one required piece: a fault in the stake rows refuses the file, one in the
// tournament list refuses the list alone.
#include "tournament/match_config.h"

#include <gtest/gtest.h>
#include <string>

namespace corvana {
namespace {

// Builds configuration documents from XML snippets and checks what ReadMatchConfig returns for
// them. Each test assembles text with Document and MatchInfo, sometimes changing the first
// tournament definition through M1With, and hands it to Read as UTF-8 bytes. A good document
// yields the stake rows and every definition. A structural fault, a stake-row fault or a broken
// size bound yields no result at all. A fault inside the tournament list yields a result that
// keeps the stake rows and has no definitions.
const QString kRoomChip = QStringLiteral(R"(<room_chip n="3">
  <roomchipnum1 id="101" num="5000"/>
  <roomchipnum3 id="other" num="2000.5"/>
</room_chip>)");

// Every attribute holds a usable value, so this definition is the base from which M1With removes
// or replaces one attribute; its pz text has two groups split by '|'.
const QString kM1 = QStringLiteral(
    R"(<m1 id="7" na="周末赛" rm="20点开赛" mtype="3" ex="g:500;7:2" ut="64" utl="8" )"
    R"(des="每周一次" rl="淘汰制" pz="1;g:1000;1:0.5|2-3;g:500"/>)");
// Edge values the reader accepts: mtype " 2 " is trimmed to 2, ut "6abc" keeps its leading 6, utl
// "x" reads as 0, and rm, ex, des and rl may be empty.
const QString kM2 = QStringLiteral(
    R"(<m2 id="12.5" na="快速赛" rm="" mtype=" 2 " ex="" ut="6abc" utl="x" des="" rl="" )"
    R"(pz="1;g:100"/>)");

// Passing an empty QString for either part leaves that section out, which is how the tests build
// files without room_chip or matchinfo.
QString Document(const QString& roomChip, const QString& matchInfo) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>") + roomChip +
           matchInfo + QStringLiteral("</config>");
}

// n is the whole attribute text, so callers can omit it or give bad values; the multi-argument arg
// fills %1 to %3 in one pass, so '%' text inside the definitions is not substituted again.
QString MatchInfo(const QString& n, const QString& m1, const QString& m2) {
    return QStringLiteral("<matchinfo %1>%2%3</matchinfo>").arg(n, m1, m2);
}

// Initialized during static start-up from the constants above, which works because initialization
// within one translation unit runs in order of definition.
const QString kGood = Document(kRoomChip, MatchInfo(QStringLiteral("n=\"2\""), kM1, kM2));

class MatchConfigTest : public testing::Test {
protected:
    // The reader takes bytes, so the text is encoded as UTF-8 to match the encoding the document
    // declares.
    static std::optional<MatchConfigFile> Read(const QString& text) {
        return ReadMatchConfig(text.toUtf8());
    }
};

TEST_F(MatchConfigTest, AGoodFileGivesEveryDefinitionAndStakeRow) {
    const std::optional<MatchConfigFile> config = Read(kGood);
    ASSERT_TRUE(config.has_value());

    ASSERT_TRUE(config->RoomChips.has_value());
    const std::vector<RoomChipRow>& rows = *config->RoomChips;
    // n="3" sizes the list to three rows even though the file gives only rows 1 and 3.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].Present);
    EXPECT_EQ(rows[0].Room, QStringLiteral("101"));
    EXPECT_EQ(rows[0].Num, 5000);
    EXPECT_FALSE(rows[1].Present) << "a row the file leaves out stays empty";
    EXPECT_EQ(rows[2].Room, QStringLiteral("other"));
    EXPECT_EQ(rows[2].Num, 2000) << "half to even";

    ASSERT_EQ(config->Defs.size(), 2u);
    const MatchConfigDef& weekly = config->Defs[0];
    EXPECT_EQ(weekly.MId, 7);
    EXPECT_EQ(weekly.MName, QStringLiteral("周末赛"));
    EXPECT_EQ(weekly.rm, QStringLiteral("20点开赛"));
    EXPECT_EQ(weekly.mtype, 3);
    EXPECT_EQ(weekly.ex, QStringLiteral("g:500;7:2"));
    EXPECT_EQ(weekly.ut, 64);
    EXPECT_EQ(weekly.utl, 8);
    EXPECT_EQ(weekly.des, QStringLiteral("每周一次"));
    EXPECT_EQ(weekly.rl, QStringLiteral("淘汰制"));
    EXPECT_EQ(weekly.pz, QStringLiteral("1;g:1000;1:0.5|2-3;g:500"));

    const MatchConfigDef& quick = config->Defs[1];
    EXPECT_EQ(quick.MId, 12) << "half to even";
    EXPECT_EQ(quick.mtype, 2);
    EXPECT_EQ(quick.ut, 6) << "the leading number";
    EXPECT_EQ(quick.utl, 0) << "no leading number";
    EXPECT_TRUE(quick.ex.isEmpty());
}

TEST_F(MatchConfigTest, WithoutRoomChipTheStakeLimitsAreLeftAlone) {
    // An absent room_chip gives no stake-row list at all, rather than an empty one, while the
    // single definition is still read.
    const auto config = Read(Document({}, MatchInfo(QStringLiteral("n=\"1\""), kM1, {})));
    ASSERT_TRUE(config.has_value());
    EXPECT_FALSE(config->RoomChips.has_value());
    EXPECT_EQ(config->Defs.size(), 1u);
}

// kM1 with one attribute taken out or replaced.
QString M1With(const QString& attribute, const QString& replacement = {}) {
    QString m1 = kM1;
    // The leading space and the trailing =" keep a search for ut from landing on utl, and keep any
    // name from matching text inside another attribute's value.
    const qsizetype at = m1.indexOf(QStringLiteral(" %1=\"").arg(attribute));
    // The inner search finds the value's opening quote and the outer one its closing quote; for ex
    // in kM1 the span runs from the space before ex through the quote after g:500;7:2.
    const qsizetype end = m1.indexOf(u'"', m1.indexOf(u'"', at) + 1);
    // The span is replaced, or removed when replacement is empty, so a replacement must bring its
    // own leading space.
    return m1.replace(at, end - at + 1, replacement);
}

// A definition with as many fee items, prize parts and description bytes as the bounds allow
// is read whole; the malformed cases below go one past each.
TEST_F(MatchConfigTest, ADefinitionAtTheBoundsIsRead) {
    // kMaxFeeItems - 1 items with separators plus one final item gives exactly kMaxFeeItems fee
    // items.
    const QString fee = QStringLiteral("g:1;").repeated(kMaxFeeItems - 1) + QStringLiteral("g:1");
    // kMaxPrizeParts / 2 groups split by '|', each with two ';'-separated parts, reach the
    // prize-part bound exactly.
    const QString prizes =
        QStringLiteral("1;g:1|").repeated(kMaxPrizeParts / 2 - 1) + QStringLiteral("2;g:1");
    QString m1 = M1With("ex", QStringLiteral(" ex=\"%1\"").arg(fee));
    // pz is matched by its exact text rather than through M1With; the replace works on a copy and
    // the result is assigned back.
    m1 = QString(m1).replace(QStringLiteral("pz=\"1;g:1000;1:0.5|2-3;g:500\""),
                             QStringLiteral("pz=\"%1\"").arg(prizes));
    // des becomes exactly kMatchConfigBounds.textSize characters, the longest accepted; the
    // refused case below uses one more.
    m1.replace(QStringLiteral("des=\"每周一次\""),
               QStringLiteral("des=\"%1\"").arg(QString(kMatchConfigBounds.textSize, u'x')));
    const auto config = Read(Document({}, MatchInfo(QStringLiteral("n=\"1\""), m1, {})));
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Defs[0].ex, fee);
    EXPECT_EQ(config->Defs[0].pz, prizes);
    EXPECT_EQ(config->Defs[0].des.size(), kMatchConfigBounds.textSize);
}

TEST_F(MatchConfigTest, AFileWithMalformedStakeRowsOrBeyondItsBoundsIsRefusedAsAWhole) {
    const QString infoN2 = QStringLiteral("n=\"2\"");
    // 3000000000 still fits unsigned 32 bits, so refusing it holds stakes to the signed maximum
    // 2147483647; twenty nested elements exceed the depth bound, and kMatchConfigBounds.nodes
    // extra elements exceed the node bound.
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"not XML", QStringLiteral("<config><matchinfo n=\"1\">")},
        {"room_chip without n",
         Document(QStringLiteral("<room_chip/>"), MatchInfo(infoN2, kM1, kM2))},
        {"stake row without id",
         Document(QStringLiteral("<room_chip n=\"1\"><roomchipnum1 num=\"5\"/></room_chip>"),
                  MatchInfo(infoN2, kM1, kM2))},
        {"stake row without num",
         Document(QStringLiteral("<room_chip n=\"1\"><roomchipnum1 id=\"1\"/></room_chip>"),
                  MatchInfo(infoN2, kM1, kM2))},
        {"stake beyond 32 bits",
         Document(QStringLiteral(
                      "<room_chip n=\"1\"><roomchipnum1 id=\"1\" num=\"3000000000\"/></room_chip>"),
                  MatchInfo(infoN2, kM1, kM2))},
        {"nested deeper than a configuration goes",
         Document(kRoomChip, MatchInfo(infoN2, kM1, kM2) + QStringLiteral("<a>").repeated(20) +
                                 QStringLiteral("</a>").repeated(20))},
        {"more elements than a configuration holds",
         Document(kRoomChip, MatchInfo(infoN2, kM1, kM2) +
                                 QStringLiteral("<a/>").repeated(kMatchConfigBounds.nodes))},
        {"a description longer than a panel shows",
         Document(kRoomChip,
                  MatchInfo(infoN2,
                            M1With("des", QStringLiteral(" des=\"%1\"")
                                              .arg(QString(kMatchConfigBounds.textSize + 1, u'x'))),
                            kM2))},
    };
    // Each case must give no result at all, not even the stake rows, unlike the list faults in the
    // next test.
    for (const auto& c : cases)
        EXPECT_FALSE(Read(c.text).has_value()) << c.name;
}

// The stake rows come first in the file and stand whatever the tournament list after them holds.
TEST_F(MatchConfigTest, AMalformedTournamentListIsRefusedAloneAfterTheStakeRows) {
    const QString infoN2 = QStringLiteral("n=\"2\"");
    // 40000 fits unsigned 16 bits, so its refusal holds n to the signed limit 32767; n="3" fails
    // on the missing third definition; mtype "3a" is refused although ut accepts a leading number;
    // an empty pz is refused although an empty ex is accepted.
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"no matchinfo", Document(kRoomChip, {})},
        {"matchinfo without n", Document(kRoomChip, MatchInfo({}, kM1, kM2))},
        {"n=\"0\"", Document(kRoomChip, MatchInfo(QStringLiteral("n=\"0\""), kM1, kM2))},
        {"negative n", Document(kRoomChip, MatchInfo(QStringLiteral("n=\"-1\""), kM1, kM2))},
        {"n beyond 16 bits",
         Document(kRoomChip, MatchInfo(QStringLiteral("n=\"40000\""), kM1, kM2))},
        {"a missing m", Document(kRoomChip, MatchInfo(QStringLiteral("n=\"3\""), kM1, kM2))},
        {"mtype no number",
         Document(kRoomChip, MatchInfo(infoN2, M1With("mtype", " mtype=\"3a\""), kM2))},
        {"mtype beyond 16 bits",
         Document(kRoomChip, MatchInfo(infoN2, M1With("mtype", " mtype=\"70000\""), kM2))},
        {"empty pz", Document(kRoomChip, MatchInfo(infoN2, M1With("pz", " pz=\"\""), kM2))},
        {"more fee items than a fee has",
         Document(kRoomChip,
                  MatchInfo(infoN2,
                            M1With("ex", QStringLiteral(" ex=\"%1g:1\"")
                                             .arg(QStringLiteral("g:1;").repeated(kMaxFeeItems))),
                            kM2))},
        {"more prize parts than prizes have",
         Document(kRoomChip, MatchInfo(infoN2,
                                       M1With("pz", QStringLiteral(" pz=\"%12;g:1\"")
                                                        .arg(QStringLiteral("1;g:1|").repeated(
                                                            kMaxPrizeParts / 2))),
                                       kM2))},
    };
    // An ASSERT inside the lambda only returns from the lambda, so one failing case does not stop
    // the rest; every case must still keep all three stake rows of kRoomChip.
    const auto expectListRefused = [&](const QString& text, const std::string& name) {
        const std::optional<MatchConfigFile> config = Read(text);
        ASSERT_TRUE(config.has_value()) << name;
        EXPECT_TRUE(config->Defs.empty()) << name;
        ASSERT_TRUE(config->RoomChips.has_value()) << name;
        ASSERT_EQ(config->RoomChips->size(), 3u) << name;
        EXPECT_EQ((*config->RoomChips)[0].Num, 5000) << name;
    };
    for (const auto& c : cases)
        expectListRefused(c.text, c.name);
    // Removing any one of the ten attributes refuses the list, including rm and des, which kM2
    // shows may be empty; being absent is not the same as being empty.
    for (const char* attribute : {"id", "na", "rm", "mtype", "ex", "ut", "utl", "des", "rl", "pz"})
        expectListRefused(Document(kRoomChip, MatchInfo(infoN2, M1With(attribute), kM2)),
                          std::string("without ") + attribute);
}

} // namespace
} // namespace corvana
