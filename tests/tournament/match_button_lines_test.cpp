// The match button's lines: which set the runs give, their texts, the minutes rounded up, and
// when the set counts as changed.
#include "tournament/match_button_lines.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// A run of CId 5 with the given sign-up state, running state, start and duration.
MatchRun RunOf(quint8 CPstate, quint8 CMstate, const char* start, qint32 duration = 1800) {
    MatchRun run;
    run.CId = 5;
    run.CPstate = CPstate;
    run.CMstate = CMstate;
    run.StratTime = QString::fromLatin1(start);
    run.Duration = duration;
    return run;
}

std::vector<QString> Lines(std::initializer_list<const char16_t*> texts) {
    std::vector<QString> lines;
    for (const char16_t* text : texts)
        lines.push_back(QString::fromUtf16(text));
    return lines;
}

// Signed up and running beats signed up only. The run ends at 20:30:00, so at 20:27:55 125 s are
// left, rounded up to 3 minutes. At 20:31:00, past the end, the minimum of 1 minute shows. The
// second build returns false because the set is the same, yet its lines are updated: 0 reads as no
// place, and a fractional score keeps its fraction.
TEST(MatchButtonLines, APlayedStartShowsScorePlaceAndMinutesToItsEnd) {
    TournamentState t;
    MatchRun run = RunOf(1, 1, "20:00:00", 1800);
    run.MyScore = 1200;
    run.MyPlace = 3;
    t.CurMatch.push_back(RunOf(1, 0, "21:00:00")); // signed up, not running: the played one wins
    t.CurMatch.push_back(run);
    EXPECT_TRUE(BuildMatchBtnCaptions(t, QStringLiteral("20:27:55"))); // 125 s left
    EXPECT_EQ(t.MatchBtnCaptions,
              Lines({u" Corvana...", u"1200积分", u" 第3名", u" 剩3分结束", u" 点击查看排名"}));
    t.CurMatch[2].MyPlace = 0;
    t.CurMatch[2].MyScore = 12.5;
    EXPECT_FALSE(BuildMatchBtnCaptions(t, QStringLiteral("20:31:00"))) << "the same set";
    EXPECT_EQ(t.MatchBtnCaptions[1], QStringLiteral(u"12.5积分"));
    EXPECT_EQ(t.MatchBtnCaptions[2], QStringLiteral(u" 无排名"));
    EXPECT_EQ(t.MatchBtnCaptions[3], QStringLiteral(u" 剩1分结束")) << "past its end";
}

// A duration near the 32-bit limit, with the clock earlier in the day than the start: the
// minutes are the exact whole minutes, rounded up.
TEST(MatchButtonLines, MinutesToTheEndOfTheLongestDurationAreExact) {
    const struct {
        qint32 duration;
        const char* now;
        const char16_t* minutes;
    } cases[] = {
        {2147483647, "20:00:00", u" 剩35791395分结束"}, // 2147483647 s
        {2147483647, "19:00:00", u" 剩35791455分结束"}, // and an hour before the start
        {2147483600, "20:00:00", u" 剩35791394分结束"},
    };
    for (const auto& c : cases) {
        TournamentState t;
        t.CurMatch.push_back(RunOf(1, 1, "20:00:00", c.duration));
        BuildMatchBtnCaptions(t, QString::fromLatin1(c.now));
        ASSERT_EQ(t.MatchBtnCaptions.size(), 5u);
        EXPECT_EQ(t.MatchBtnCaptions[3], QString::fromUtf16(c.minutes)) << c.now;
    }
}

// 61 s before the start rounds up to 2 minutes and 60 s gives 1. At or after the start the minimum
// of 1 still shows.
TEST(MatchButtonLines, ASignUpShowsPlayersAndMinutesToTheStart) {
    struct Case {
        const char* now;
        const char16_t* minutes;
    };
    const Case cases[] = {
        {"19:58:59", u" 剩2分开始"}, // 61 s
        {"19:59:00", u" 剩1分开始"}, // 60 s
        {"20:00:00", u" 剩1分开始"},
        {"20:05:00", u" 剩1分开始"},
    };
    for (const Case& c : cases) {
        TournamentState t;
        MatchRun run = RunOf(1, 0, "20:00:00");
        run.SignCount = 17;
        t.CurMatch.push_back(run);
        EXPECT_TRUE(BuildMatchBtnCaptions(t, QString::fromLatin1(c.now)));
        EXPECT_EQ(t.MatchBtnCaptions,
                  Lines({u" Corvana.", u"17人已报名", c.minutes, u" 点击查看详细"}))
            << c.now;
    }
}

// The teaser comes from the first definition's first prize only. A blank prize there gives the
// stock teaser even when a second definition has text. The text keeps its leading space and is cut
// to its first seven characters, followed by "...".
TEST(MatchButtonLines, WithoutSignUpAPrizeTeaserAndAnInvitation) {
    struct Case {
        const char* what;
        std::vector<MatchDef> defs;
        const char16_t* teaser;
    };
    MatchDef withPrize;
    withPrize.PrizeTab = {{QStringLiteral(u"第1名"), QStringLiteral(u" 翡翠奖励十枚另加"), {}}};
    MatchDef blankPrize;
    blankPrize.PrizeTab = {{QStringLiteral(u"第1名"), QStringLiteral("   "), {}}};
    const Case cases[] = {
        {"no definition", {}, u" 奖励丰富"},
        {"a blank prize", {blankPrize, withPrize}, u" 奖励丰富"},
        {"a prize text, cut untrimmed", {withPrize}, u" 翡翠奖励十枚..."},
    };
    for (const Case& c : cases) {
        TournamentState t;
        t.AllMatch.insert(t.AllMatch.end(), c.defs.begin(), c.defs.end());
        t.CurMatch.push_back(RunOf(0, 1, "20:00:00"));
        EXPECT_TRUE(BuildMatchBtnCaptions(t, QStringLiteral("20:00:00"))) << c.what;
        EXPECT_EQ(t.MatchBtnCaptions, Lines({u" Corvana.", c.teaser, u" 点击报名"})) << c.what;
    }
}

// With no runs, the idle set is built once: a definition added later changes neither the result
// nor its teaser. Signing up, starting and leaving the sign-up each make a new set and return
// true. The last set takes its teaser from the definition, and short texts get "..." too.
TEST(MatchButtonLines, TheIdleSetIsBuiltOnceAndOtherSetsSwitchBack) {
    TournamentState t;
    ASSERT_TRUE(BuildMatchBtnCaptions(t, QStringLiteral("20:00:00")));
    MatchDef def;
    def.PrizeTab = {{QStringLiteral(u"第1名"), QStringLiteral(u"奖杯"), {}}};
    t.AllMatch.push_back(def);
    EXPECT_FALSE(BuildMatchBtnCaptions(t, QStringLiteral("20:00:01")));
    EXPECT_EQ(t.MatchBtnCaptions[1], QStringLiteral(u" 奖励丰富")) << "kept as first built";

    t.CurMatch.push_back(RunOf(1, 0, "20:30:00"));
    EXPECT_TRUE(BuildMatchBtnCaptions(t, QStringLiteral("20:00:02")));
    EXPECT_FALSE(BuildMatchBtnCaptions(t, QStringLiteral("20:00:03")));
    t.CurMatch[1].CMstate = 1;
    EXPECT_TRUE(BuildMatchBtnCaptions(t, QStringLiteral("20:30:01")));
    t.CurMatch[1].CPstate = 0;
    EXPECT_TRUE(BuildMatchBtnCaptions(t, QStringLiteral("20:31:00")));
    EXPECT_EQ(t.MatchBtnCaptions[1], QStringLiteral(u"奖杯..."));
}

} // namespace
} // namespace corvana
