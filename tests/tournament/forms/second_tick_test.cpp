// The tournament's second tick on the assembled client's real panels, through the pump's step,
// on the manual clock: the list page's rows and detail card, the ranking countdown, the refresh
// button's release, the server-time re-request and the match button's caption rotation.
#include "protocol/packet_rings.h"
#include "support/table_fixture.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Its time of day, 20:10:00, is the "now" that all the countdowns below are measured from.
constexpr qint32 k20h10 = 1796933400; // 2026-12-10 20:10:00
// The manual clock's tick at which the server time counts as received. SetUp moves the clock there
// and stamps both server-time ticks with it.
constexpr qint64 kReplyTick = 1000;

class SecondTickTest : public testing::Test {
protected:
    // Sets the three conditions the tick needs: the list ready, a server-time tick and a ready
    // session. Each one is removed in turn in the last test. The single definition, MId 9, is the
    // one every run below names.
    void SetUp() override {
        table.app.matchView.InitMatchUI();
        table.clock.Advance(kReplyTick);
        t.MatchListReady = true;
        t.ServerTime = k20h10;
        t.ServerTimeTick = t.ServerTimeStepTick = kReplyTick;
        table.state.session.SessionReady = true;
        MatchDef def;
        def.MId = 9;
        def.MName = QStringLiteral(u"周赛");
        t.AllMatch.push_back(def);
    }

    // Calls the pump's second step directly, without any timer.
    void Tick() { table.app.pump.Steps().refreshLeftTime(); }
    // Moves the manual clock forward by ms, then runs one tick.
    void After(qint64 ms) {
        table.clock.Advance(ms);
        Tick();
    }

    // Every run gets sign-up count 4, which the open rows show as "4人已报名".
    static MatchRun RunOf(qint32 cid, const char* start, quint8 CMstate, qint32 duration = 1800) {
        MatchRun run;
        run.CId = cid;
        run.StratTime = QString::fromLatin1(start);
        run.CMstate = CMstate;
        run.Duration = duration;
        run.MatchIndex = 1;
        run.SignCount = 4;
        return run;
    }

    // Tag "1" puts the detail panel on the list page, and the five row pictures make those rows
    // visible.
    void OpenListPage() {
        p.Pic_matchDetail.setTag(QStringLiteral("1"));
        p.Pic_matchDetail.show();
        for (int k = 0; k < 5; ++k)
            p.ImgMatch[k].show();
    }

    TableFixture table{kLargeTableScreen};
    TournamentState& t = table.state.tournament;
    MatchPanels& p = table.app.matchPanels;
};

TEST_F(SecondTickTest, TheListPageCountsDownItsRowsAndTheDetailCard) {
    MatchRun previous = RunOf(9, "19:00:00", 2);
    previous.CLastFlg = true;
    t.CurMatchShow.insert(t.CurMatchShow.end(), {RunOf(9, "20:00:00", 1), RunOf(9, "20:11:30", 0),
                                                 previous, RunOf(9, "", 0)});
    OpenListPage();
    // The "x" captions show that the tick empties the count on both ended rows and overwrites the
    // left-time text of the row with no start.
    p.LblMathNum[2].setCaption(QStringLiteral("x"));
    p.LblMathLeft[3].setCaption(QStringLiteral("x"));
    p.LblMathNum[3].setCaption(QStringLiteral("x"));
    // The card is taken to show the run starting at 20:00:00, and its hidden left-time label must
    // be shown again by the tick.
    p.LblShowName.setCaption(QStringLiteral(u"Corvana周赛"));
    p.LblShowInfo[0].setCaption(QStringLiteral("20:00:00"));
    p.LblShowLeftTime.hide();

    Tick();

    EXPECT_EQ(p.LblServerTime.Caption(), QStringLiteral("2026-12-10 20:10:00"));
    const struct {
        const char16_t* left;
        const char16_t* count;
    } rows[] = {
        {u"距离结束时间：20分", u"4人已报名"},
        {u"距离开赛时间：1分30秒", u"4人已报名"},
        {u"已结束", u""},
        {u"已结束", u""},
    };
    for (int k = 0; k < 4; ++k) {
        // Row 0 runs from 20:00 for 1800 s, so it ends at 20:30: 20 minutes left. Row 1 starts at
        // 20:11:30, 90 s away. The ended run (state 2) and the run with no start both read as
        // ended, with no count.
        EXPECT_EQ(p.LblMathLeft[k].Caption(), QString::fromUtf16(rows[k].left)) << k;
        EXPECT_EQ(p.LblMathNum[k].Caption(), QString::fromUtf16(rows[k].count)) << k;
    }
    EXPECT_FALSE(p.LblShowLeftTime.isHidden());
    EXPECT_EQ(p.LblShowLeftTime.Caption(), QStringLiteral(u"剩余时间：20分"));
    EXPECT_EQ(p.LblShowLeftTime.font().pointSizeF(), 18);

    // A card showing another start is left alone.
    p.LblShowInfo[0].setCaption(QStringLiteral("21:00:00"));
    After(1000);
    EXPECT_EQ(p.LblShowLeftTime.Caption(), QStringLiteral(u"剩余时间：20分"));
    EXPECT_EQ(p.LblMathLeft[0].Caption(), QStringLiteral(u"距离结束时间：19分59秒"));
}

// The run ends at 20:00:00 + 601 s = 20:10:01, one second after "now". ListSort's tag "9" points
// the ranking panel at run 9, and the test reads the added run as CurMatch[1].
TEST_F(SecondTickTest, TheRankingPanelCountsDownItsRunUntilItsEnd) {
    t.CurMatch.push_back(RunOf(9, "20:00:00", 1, 601));
    p.ListSort.setTag(QStringLiteral("9"));
    p.Pic_sortDetail.show();
    KitLabel& label = p.LblSortInfo[3];
    label.hide();
    Tick();
    EXPECT_EQ(label.Caption(), QStringLiteral(u"还有1秒"));
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(t.CurMatch[1].LeftSeconds, 1);
    After(1000);
    // At 0 s remaining the label still reads one second. Only on the next tick is it emptied and
    // hidden.
    EXPECT_EQ(label.Caption(), QStringLiteral(u"还有1秒")) << "the last second, at least 1";
    After(1000);
    EXPECT_EQ(label.Caption(), QString());
    EXPECT_TRUE(label.isHidden());
}

// The release comes once 15500 ms have passed since SortRequestTick: not at 14500, but at the next
// tick. SortRequestTick is reset to 0 whether or not the panel is open. The button is re-enabled,
// with tag "0" and its picture, only on an open ranking panel.
TEST_F(SecondTickTest, TheRefreshButtonComesBackOnlyOnAnOpenRankingPanel) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        t.SortRequestTick = table.clock.NowMs();
        p.Pic_sortDetail.setVisible(open);
        p.ImgRefresh.show();
        p.ImgRefresh.setEnabled(false);
        After(14500);
        EXPECT_FALSE(p.ImgRefresh.isEnabled());
        EXPECT_NE(t.SortRequestTick, 0);
        After(1000); // the first working call from 15500 ms on
        EXPECT_EQ(t.SortRequestTick, 0);
        EXPECT_EQ(p.ImgRefresh.isEnabled(), open);
        if (open) {
            EXPECT_EQ(p.ImgRefresh.Tag(), QStringLiteral("0"));
            EXPECT_EQ(ImageOf(p.ImgRefresh.Picture()), ImageOf(GetResPicture(552, u"GIF")));
        }
    }
}

// Over 180001 ms with only the ranking panel open, nothing is sent. The first tick on the list
// page then sends exactly one packet and stamps ServerTimeReqTick with the current tick. While
// that request waits for its reply, no second one goes out.
TEST_F(SecondTickTest, TheServerClockIsAskedAgainOnlyFromTheListPage) {
    t.CurMatchShow.push_back(RunOf(9, "20:11:30", 0));
    NetState& net = table.state.net;
    p.Pic_sortDetail.show();
    After(180001);
    EXPECT_EQ(HeldBytes(net.sendRing), 0) << "the ranking panel does not ask";
    p.Pic_sortDetail.hide();
    OpenListPage();
    After(1000);
    ASSERT_EQ(HeldBytes(net.sendRing), kPacketSize);
    EXPECT_EQ(TakePacket(net.sendRing)[kTypeByte], 81);
    EXPECT_EQ(t.ServerTimeReqTick, table.clock.NowMs());
    After(1000);
    EXPECT_EQ(HeldBytes(net.sendRing), 0) << "one request until its reply";
}

TEST_F(SecondTickTest, TheMatchButtonCaptionRotatesEvery15SecondsAndRestartsOnAChange) {
    inode_pic& button = p.ImgShowMatch;
    button.setEnabled(true);
    Tick();
    EXPECT_EQ(button.iCaption(), QStringLiteral(" Corvana."));
    const char16_t* idle[] = {u" 奖励丰富", u" 点击报名", u" Corvana."};
    for (const char16_t* line : idle) {
        for (int second = 1; second < 15; ++second) {
            After(1000);
        }
        EXPECT_NE(button.iCaption(), QString::fromUtf16(line));
        After(1000);
        EXPECT_EQ(button.iCaption(), QString::fromUtf16(line));
    }

    MatchRun signedUp = RunOf(9, "20:20:00", 0);
    signedUp.CPstate = 1;
    signedUp.SignCount = 17;
    t.CurMatch.push_back(signedUp);
    After(3000);
    EXPECT_EQ(button.iCaption(), QStringLiteral(" Corvana.")) << "line 0 of the new set";
    EXPECT_EQ(button.Tag(), QStringLiteral("1"));
    After(15000);
    EXPECT_EQ(button.iCaption(), QStringLiteral(u"17人已报名"));

    // While the button is disabled, neither the caption nor the four-line signed-up set follows
    // the change to the run.
    button.setEnabled(false);
    t.CurMatch[1].CPstate = 0;
    After(15000);
    EXPECT_EQ(button.iCaption(), QStringLiteral(u"17人已报名"));
    EXPECT_EQ(t.MatchBtnCaptions.size(), 4U) << "a disabled button keeps its lines";
}

// Each spoil removes exactly one condition, so the unchanged "x" shows that any one of them alone
// stops the tick.
TEST_F(SecondTickTest, NothingRunsBeforeTheListTheServerClockAndTheSeat) {
    const std::function<void()> spoils[] = {
        [this] { t.ServerTimeTick = 0; },
        [this] { table.state.session.SessionReady = false; },
        [this] { t.MatchListReady = false; },
    };
    for (const auto& spoil : spoils) {
        t.MatchListReady = true;
        // All three conditions are restored before each spoil, so a spoil from the case before
        // does not carry over.
        t.ServerTimeTick = t.ServerTimeStepTick = table.clock.NowMs();
        table.state.session.SessionReady = true;
        spoil();
        p.LblServerTime.setCaption(QStringLiteral("x"));
        After(5000);
        EXPECT_EQ(p.LblServerTime.Caption(), QStringLiteral("x"));
    }
}

} // namespace
} // namespace corvana::test
