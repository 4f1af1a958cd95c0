// The match panel following the tournament messages through the panels' view: which
// card each refresh shows, and that a closed panel is left alone.
#include "match_list_fixture.h"
#include "tournament/forms/match_detail_card.h"

namespace corvana::test {
namespace {

class MatchPanelRefreshTest : public MatchListFixture {
protected:
    // Seven runs (two pages) with the panel open on page 2, whose card shows row 7.
    void SetUp() override {
        MatchListFixture::SetUp();
        AddRuns(6);
        AddRun(102, QStringLiteral("07:00:00"));
        qint16 page = 2;
        ASSERT_TRUE(Build(page));
        p.Pic_matchDetail.show();
        ShowMatchDetail(p, t, 7);
    }

    MatchPanelView& view = table.app.matchView;
};

TEST_F(MatchPanelRefreshTest, DetailRefreshShowsTheCardAgainForItsOwnRun) {
    const struct {
        const char* name;
        qint32 cid;
        bool open;
        bool refreshed;
    } cases[] = {
        {"the card's run", 102, true, true},
        {"another run", 101, true, false},
        {"panel closed", 102, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowMatchDetail(p, t, 7);
        p.Pic_matchDetail.setVisible(c.open);
        t.CurMatchShow[7].CPstate = 1;
        view.DetailRefresh(c.cid);
        EXPECT_EQ(!p.ImgShowSign.isHidden(), c.refreshed); // the signed-up stamp
        t.CurMatchShow[7].CPstate = 0;
    }
}

// Whichever run the message is for, the card stays filled: with its own match while that is on
// the page, else with the page's first row.
TEST_F(MatchPanelRefreshTest, PageRefreshKeepsTheCardOnItsMatch) {
    const struct {
        const char* name;
        qint32 cid;
        QString cardStart; // of the run the card shows first
        QString shownAfter;
        QString titleAfter;
    } cases[] = {
        {"the card's run", 102, QStringLiteral("07:00:00"), QStringLiteral("07:00:00"),
         QStringLiteral("Corvana快速赛")},
        {"another run's message", 101, QStringLiteral("07:00:00"), QStringLiteral("07:00:00"),
         QStringLiteral("Corvana快速赛")},
        {"the card's match left the list", 102, QStringLiteral("23:00:00"),
         QStringLiteral("06:00:00"), QStringLiteral("Corvana夜场赛")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowMatchDetail(p, t, 7);
        p.LblShowInfo[0].setCaption(c.cardStart);
        view.PageRefresh(c.cid);
        EXPECT_EQ(p.Pic_matchDetail.Tag(), QStringLiteral("2"));
        EXPECT_EQ(p.LblShowInfo[0].Caption(), c.shownAfter);
        EXPECT_EQ(p.LblShowName.Caption(), c.titleAfter);
        EXPECT_FALSE(p.LblPrizeInfo[0].Caption().isEmpty());
    }
    // A card that showed nothing shows the page's first row.
    ShowMatchDetail(p, t, 0);
    view.PageRefresh(102);
    EXPECT_EQ(p.LblShowName.Tag(), QStringLiteral("6"));
}

TEST_F(MatchPanelRefreshTest, TheAnnouncementRefreshesShowThePagesFirstRow) {
    const struct {
        const char* name;
        void (MatchPanelView::*refresh)();
        bool rebuilds;
    } cases[] = {
        {"keeping the detail", &MatchPanelView::RefreshListKeepingDetail, true},
        {"detail only", &MatchPanelView::RefreshDetail, false},
        {"list and detail", &MatchPanelView::RefreshListAndDetail, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.CurMatchShow[6].SignCount = 9;
        t.CurMatchShow[6].LeftSeconds = 60;
        p.LblMathNum[0].setCaption({});
        ShowMatchDetail(p, t, 7);
        (view.*c.refresh)();
        EXPECT_EQ(p.LblShowName.Tag(), QStringLiteral("6"));
        EXPECT_EQ(p.LblShowInfo[0].Caption(), QStringLiteral("06:00:00"));
        EXPECT_EQ(p.LblMathNum[0].Caption(), c.rebuilds ? QStringLiteral("9人已报名") : QString());
    }
}

TEST_F(MatchPanelRefreshTest, AClosedPanelIsLeftAlone) {
    p.Pic_matchDetail.hide();
    p.LblMathStart[0].setCaption(QStringLiteral("stale"));
    view.PageRefresh(102);
    view.RefreshListKeepingDetail();
    view.RefreshDetail();
    view.RefreshListAndDetail();
    EXPECT_EQ(p.LblMathStart[0].Caption(), QStringLiteral("stale"));
    EXPECT_EQ(p.LblShowName.Tag(), QStringLiteral("7"));
}

TEST_F(MatchPanelRefreshTest, AnEmptyRowCardPrizeReadsNone) {
    view.FillEmptyPrizeLine();
    EXPECT_EQ(p.LblInfoLMatch[4].Caption(), QStringLiteral("无"));
    p.LblInfoLMatch[4].setCaption(QStringLiteral("奖牌"));
    view.FillEmptyPrizeLine();
    EXPECT_EQ(p.LblInfoLMatch[4].Caption(), QStringLiteral("奖牌"));
}

} // namespace
} // namespace corvana::test
