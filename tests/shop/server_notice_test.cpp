// Each notice mode reaches its display, and the malformed own-prize notices are faults of the
// message that do nothing.
#include "platform/handler_fault.h"
#include "protocol/message_catalogue.h"
#include "shop/server_notice.h"
#include "support/table_server/server_packets.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace corvana {
namespace {

using test::ServerPacket;

// What the notice's steps were given; steps records into it.
struct Seen {
    // Each lambda captures this, so a Seen must not be copied or moved once it is built. Every
    // test builds one in place for each case.
    Seen() {
        steps.jackpot = [this](double value) { jackpot = value; };
        steps.ownPrize = [this](double prize, const QString& jade) {
            ownPrize = std::pair{prize, jade};
        };
        steps.addSysMsg = [this](const QString& line) { sysLines << line; };
        steps.marquee = [this](const QString& line, quint32 colour) {
            marquee = std::pair{line, colour};
        };
    }

    std::optional<double> jackpot;
    std::optional<std::pair<double, QString>> ownPrize;
    QStringList sysLines;
    std::optional<std::pair<QString, quint32>> marquee;
    // hooks is declared before steps, and members are built in declaration order, so hooks already
    // exists when steps is built from it.
    HookCheck hooks;
    ServerNoticeSteps steps{hooks};
};

GamePacket Notice(int mode, const QString& text) {
    // Modes 7 and 8 put their text in the awardText field, and every other mode uses the text
    // field.
    const bool award = mode == 7 || mode == 8;
    return ServerPacket(MSG_SERVER_NOTICE)
        .Set("mode", mode)
        .Set(award ? "awardText" : "text", text);
}

struct JackpotCase {
    QString text;
    std::optional<double> value;
};

// Blanks around a number are allowed, so " 2.5 " gives 2.5. Text with a non-numeric part, or no
// text at all, makes no jackpot call. No jackpot notice adds a system line.
TEST(ServerNotice, TheJackpotTakesNumbersAndIgnoresAnythingElse) {
    const JackpotCase cases[] = {{QStringLiteral("12345"), 12345.0},
                                 {QStringLiteral(" 2.5 "), 2.5},
                                 {QStringLiteral("0"), 0.0},
                                 {QStringLiteral("abc"), std::nullopt},
                                 {QStringLiteral("12a"), std::nullopt},
                                 {QString(), std::nullopt}};
    for (const JackpotCase& c : cases) {
        Seen seen;
        ServerNotice(seen.steps, Notice(1, c.text));
        EXPECT_EQ(seen.jackpot, c.value) << c.text.toStdString();
        EXPECT_TRUE(seen.sysLines.isEmpty());
    }
}

struct PrizeCase {
    QString text;
    double prize;
    QString jade;
};

// The prize is the second field and counts only from 1000: 999 gives 0, while 1000 and 1500 pass.
// The first and third fields may be any text, the fourth is passed on as text, and fields past the
// fourth are dropped.
TEST(ServerNotice, TheOwnPrizeNoticeGivesPrizesFromAThousandAndTheJadeText) {
    const PrizeCase cases[] = {{QStringLiteral("0;1500;0;3"), 1500, QStringLiteral("3")},
                               {QStringLiteral("x;1000;y;0"), 1000, QStringLiteral("0")},
                               {QStringLiteral("0;999;0;12"), 0, QStringLiteral("12")},
                               {QStringLiteral("0;2000;0;2.5;more"), 2000, QStringLiteral("2.5")}};
    for (const PrizeCase& c : cases) {
        Seen seen;
        ServerNotice(seen.steps, Notice(7, c.text));
        ASSERT_TRUE(seen.ownPrize) << c.text.toStdString();
        EXPECT_EQ(seen.ownPrize->first, c.prize) << c.text.toStdString();
        EXPECT_EQ(seen.ownPrize->second, c.jade) << c.text.toStdString();
    }
}

// Fewer than four fields, a non-numeric prize or jade, or an empty text each throw HandlerFault,
// and the own-prize step is never called.
TEST(ServerNotice, AMalformedOwnPrizeNoticeIsAFaultThatShowsNothing) {
    for (const QString& text : {QStringLiteral("0;1500;0"), QStringLiteral("0;abc;0;1"),
                                QStringLiteral("0;1500;0;x"), QString()}) {
        Seen seen;
        EXPECT_THROW(ServerNotice(seen.steps, Notice(7, text)), HandlerFault) << text.toStdString();
        EXPECT_FALSE(seen.ownPrize);
    }
}

// Only the upper-case marker pair is replaced by the game's name, and the lower-case pair stays as
// written.
TEST(ServerNotice, BrandedLinesNameTheGameInExactCaseOnly) {
    Seen seen;
    ServerNotice(seen.steps, Notice(5, QStringLiteral("欢迎来到XX游戏XX！xx游戏xx")));
    EXPECT_EQ(seen.sysLines, QStringList{QStringLiteral("欢迎来到Corvana！xx游戏xx")});
}

struct MarqueeCase {
    QString text;
    quint8 red, green, blue;
    QString line;
    quint32 colour;
};

// A second marker that does not overlap the first cuts off everything up to and including it:
// "XXXX内容" becomes "内容". A single marker, or "XXX" where the two pairs overlap, leaves the text
// whole. The colour packs red into the low byte, then green, then blue, so 0x12, 0x34, 0x56 gives
// 0x563412.
TEST(ServerNotice, AColouredMarqueeLineFollowsTheSecondMarker) {
    const MarqueeCase cases[] = {
        {QStringLiteral("XX红XX恭喜发财"), 0, 0, 0, QStringLiteral("恭喜发财"), 0},
        {QStringLiteral("前XX只有一个"), 1, 0, 0, QStringLiteral("前XX只有一个"), 1},
        {QStringLiteral("XXX内容"), 0, 0, 1, QStringLiteral("XXX内容"), 0x10000},
        {QStringLiteral("XXXX内容"), 0x12, 0x34, 0x56, QStringLiteral("内容"), 0x563412},
    };
    for (const MarqueeCase& c : cases) {
        Seen seen;
        ServerNotice(seen.steps, ServerPacket(MSG_SERVER_NOTICE)
                                     .Set("mode", 6)
                                     .Set("text", c.text)
                                     .Set("red", c.red)
                                     .Set("green", c.green)
                                     .Set("blue", c.blue));
        ASSERT_TRUE(seen.marquee) << c.text.toStdString();
        EXPECT_EQ(seen.marquee->first, c.line) << c.text.toStdString();
        EXPECT_EQ(seen.marquee->second, c.colour) << c.text.toStdString();
        // The marquee line is also added once as a system line, in its cut form.
        EXPECT_EQ(seen.sysLines, QStringList{c.line});
    }
}

// Modes without a display of their own, up to 32767, become system lines unchanged.
TEST(ServerNotice, OtherModesAreSystemLinesAndTheWealthOddsShowNothing) {
    for (const int mode : {0, 2, 3, 4, 9, 32767}) {
        Seen seen;
        ServerNotice(seen.steps, Notice(mode, QStringLiteral("系统公告")));
        EXPECT_EQ(seen.sysLines, QStringList{QStringLiteral("系统公告")}) << mode;
    }
    // Mode 8 with its odds text calls no step at all.
    Seen odds;
    ServerNotice(odds.steps, Notice(8, QStringLiteral("1:3")));
    EXPECT_TRUE(odds.sysLines.isEmpty());
    EXPECT_FALSE(odds.jackpot || odds.ownPrize || odds.marquee);
}

// 40000 lies past 32767, the top of the signed 16-bit range, so the notice throws HandlerFault
// before any line is added.
TEST(ServerNotice, AModeBeyondTheSignedRangeIsAFault) {
    Seen seen;
    EXPECT_THROW(ServerNotice(seen.steps, Notice(40000, QStringLiteral("x"))), HandlerFault);
    EXPECT_TRUE(seen.sysLines.isEmpty());
}

} // namespace
} // namespace corvana
