// The match list's page on the real panels: binding a new run list, the rows of a page, the
// paging controls, the countdown texts and the row card of a previous match.
#include "match_list_fixture.h"
#include "support/captured_log.h"
#include "tournament/match_show_list.h"

#include <QTest>
#include <algorithm>

namespace corvana::test {
namespace {

using MatchListPageTest = MatchListFixture;

// Counts the visible row pictures among the five slots.
int ShownRows(const MatchPanels& p) {
    int shown = 0;
    for (int r = 0; r < 5; ++r)
        shown += p.ImgMatch[r].isHidden() ? 0 : 1;
    return shown;
}

// Binding matches each run's CId to a definition. MatchIndex is the definition's 1-based position:
// run 102 gets 2 and run 101 gets 1. Run slot 0 stays unused.
TEST_F(MatchListPageTest, TheFirstPageBindsTheRunsAndShowsTheEntryPoints) {
    AddRun(102, QStringLiteral("08:00:00"));
    AddRun(101, QStringLiteral("09:00:00"));
    ASSERT_TRUE(table.app.matchView.ShowFirstListPage());
    EXPECT_EQ(t.CurMatch[1].MatchIndex, 2);
    EXPECT_EQ(t.CurMatch[2].MatchIndex, 1);
    ASSERT_EQ(t.CurMatchShowNum(), 2);
    // The buttons carry the name of the definition bound last.
    EXPECT_EQ(p.ImgShowMatch.iCaption(), QStringLiteral("Corvana夜场赛"));
    EXPECT_EQ(p.ImgMatchListName.iCaption(), QStringLiteral("夜场赛"));
    EXPECT_FALSE(p.ImgShowMatch.isHidden());
    EXPECT_TRUE(p.ImgShowMatch.isEnabled());
    EXPECT_FALSE(p.ImgOpenMatchBtn.isHidden());
    EXPECT_TRUE(p.ImgOpenMatchBtn.isEnabled());
    EXPECT_EQ(p.ImgOpenMatchBtn.Tag(), QStringLiteral("0"));
    EXPECT_EQ(p.ImgOpenMatchBtn.Picture().toImage(), GetResPicture(564, u"GIF").toImage());

    // The row name label's tag is the definition's MId, and the start label's tag is the row
    // number.
    EXPECT_EQ(p.LblMathName[0].Caption(), QStringLiteral("Corvana快速赛"));
    EXPECT_EQ(p.LblMathName[0].Tag(), QStringLiteral("102"));
    EXPECT_EQ(p.LblMathStart[0].Caption(), QStringLiteral("08:00:00"));
    EXPECT_EQ(p.LblMathStart[0].Tag(), QStringLiteral("1"));
    EXPECT_EQ(p.LblMathStart[1].Tag(), QStringLiteral("2"));
    EXPECT_EQ(ShownRows(p), 2);
    EXPECT_EQ(p.Pic_matchDetail.Tag(), QStringLiteral("1"));

    // Later pages only rebuild from the rows: a run changed since keeps its binding.
    t.CurMatch[1].MatchIndex = 1;
    // Build alone does not rebind. The row keeps the 102 binding it took from the first page.
    EXPECT_TRUE(Build());
    EXPECT_EQ(p.LblMathName[0].Caption(), QStringLiteral("Corvana快速赛"));
}

// The panel's controls build their pages and cards through the list page of the assembly.
TEST_F(MatchListPageTest, PagingAndRowClicksReachTheListPageAndTheCard) {
    // Seven runs make two pages. Page 2 shows runs 6 and 7, so its second row carries tag "7".
    AddRuns(7);
    ASSERT_TRUE(table.app.matchView.ShowFirstListPage());
    MatchPanelControls& c = table.app.matchControls;
    c.ImgDownpage_Click(0);
    EXPECT_EQ(p.Pic_matchDetail.Tag(), QStringLiteral("2"));
    EXPECT_EQ(ShownRows(p), 2);
    EXPECT_EQ(p.LblShowInfo[0].Caption(), QStringLiteral("06:00:00")) << "the page's first row";
    c.LblMathStart_Click(1);
    EXPECT_EQ(p.LblShowInfo[0].Caption(), QStringLiteral("07:00:00"));
    EXPECT_EQ(p.LblShowName.Tag(), QStringLiteral("7"));
    c.ImgUppage_Click(0);
    EXPECT_EQ(p.Pic_matchDetail.Tag(), QStringLiteral("1"));
    EXPECT_EQ(p.LblShowInfo[0].Caption(), QStringLiteral("01:00:00"));
}

// A fault inside the list button's handler ends that press only: the next press opens the list.
TEST_F(MatchListPageTest, TheListButtonWorksAgainAfterAFaultInItsHandler) {
    AddRuns(1);
    ASSERT_TRUE(table.app.matchView.ShowFirstListPage());
    // Only two definitions exist, so index 9 makes the button's handler fault.
    t.CurMatchShow[1].MatchIndex = 9; // bound past the definitions
    CapturedLog log;
    QTest::mouseClick(&p.ImgShowMatch, Qt::LeftButton);
    // The fault is caught and logged inside the handler, and the panel stays hidden.
    ASSERT_TRUE(log.Holds(QStringLiteral("match panel button stopped")));
    EXPECT_TRUE(p.Pic_matchDetail.isHidden());

    // Restores a valid binding. The next click must open the list normally.
    t.CurMatchShow[1].MatchIndex = 1;
    QTest::mouseClick(&p.ImgShowMatch, Qt::LeftButton);
    EXPECT_FALSE(p.Pic_matchDetail.isHidden());
    EXPECT_EQ(p.LblMathStart[0].Caption(), QStringLiteral("01:00:00"));
}

// Binding stops at the first run whose CId matches no definition. The run after it keeps
// MatchIndex 0, and the page keeps the rows of the earlier build.
TEST_F(MatchListPageTest, ARunWithoutDefinitionLeavesThePageUntouched) {
    AddRun(101, QStringLiteral("08:00:00"));
    ASSERT_TRUE(Build());
    const QString caption = p.ImgShowMatch.iCaption();
    // A new run list whose first run the configuration does not know.
    t.CurMatch.resize(1);
    AddRun(999, QStringLiteral("10:00:00"));
    AddRun(102, QStringLiteral("11:00:00"));
    EXPECT_FALSE(table.app.matchView.ShowFirstListPage());
    EXPECT_EQ(t.CurMatch[2].MatchIndex, 0);
    EXPECT_EQ(t.CurMatchShowNum(), 1); // not rebuilt
    EXPECT_EQ(p.ImgShowMatch.iCaption(), caption);
    EXPECT_EQ(p.LblMathStart[0].Caption(), QStringLiteral("08:00:00"));

    t.CurMatch.resize(1);
    // With no runs left, Build fails and leaves the page as it was.
    EXPECT_FALSE(Build()); // no runs at all
    EXPECT_EQ(p.LblMathStart[0].Caption(), QStringLiteral("08:00:00"));
}

// Unlike a failed binding, zero rows made by splitMatchInfo empty the page, its number tag and its
// row labels.
TEST_F(MatchListPageTest, NoRowsEmptiesThePageAndItsNumber) {
    AddRuns(1);
    ASSERT_TRUE(Build());
    t.CurMatch[1].StratTime.clear(); // a run without a start has no row
    splitMatchInfo(t);
    EXPECT_FALSE(Build());
    EXPECT_TRUE(p.Pic_matchDetail.Tag().isEmpty());
    EXPECT_EQ(ShownRows(p), 0);
    EXPECT_TRUE(p.LblMathStart[0].Caption().isEmpty());
    EXPECT_TRUE(p.LblMathStart[0].Tag().isEmpty());
}

// Five rows per page, so the page count is runs / 5 rounded up. The asked page is clamped to
// 1..count and written back. For example, 11 runs give 3 pages, page 3 holds run 11 alone, and its
// first start tag is (3 − 1) × 5 + 1 = 11.
TEST_F(MatchListPageTest, PagesOfFiveRowsWithTheirCounterAndButtons) {
    const struct {
        int runs;
        qint16 asked;
        qint16 shown;
        int rows;
        QString firstStart;
        QString counter;
        bool paged;
    } cases[] = {
        {5, 1, 1, 5, QStringLiteral("01:00:00"), QStringLiteral("1/1"), false},
        {6, 1, 1, 5, QStringLiteral("01:00:00"), QStringLiteral("1/2"), true},
        {6, 2, 2, 1, QStringLiteral("06:00:00"), QStringLiteral("2/2"), true},
        {6, 0, 1, 5, QStringLiteral("01:00:00"), QStringLiteral("1/2"), true},
        {6, -3, 1, 5, QStringLiteral("01:00:00"), QStringLiteral("1/2"), true},
        {6, 7, 2, 1, QStringLiteral("06:00:00"), QStringLiteral("2/2"), true},
        {11, 3, 3, 1, QStringLiteral("11:00:00"), QStringLiteral("3/3"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.runs << " runs, page " << c.asked);
        t.CurMatch.resize(1);
        AddRuns(c.runs);
        qint16 page = c.asked;
        ASSERT_TRUE(Build(page));
        EXPECT_EQ(page, c.shown);
        EXPECT_EQ(p.Pic_matchDetail.Tag(), QString::number(c.shown));
        EXPECT_EQ(ShownRows(p), c.rows);
        EXPECT_EQ(p.LblMathStart[0].Caption(), c.firstStart);
        EXPECT_EQ(p.LblMathStart[0].Tag(), QString::number((c.shown - 1) * 5 + 1));
        // The panel itself is hidden, so visibility is judged relative to it.
        EXPECT_TRUE(p.LblMathStart[c.rows - 1].isVisibleTo(&p.Pic_matchDetail));
        if (c.rows < 5) {
            EXPECT_TRUE(p.LblMathStart[c.rows].Caption().isEmpty());
            EXPECT_TRUE(p.LblMathStart[c.rows].Tag().isEmpty());
        }
        EXPECT_EQ(p.LblShowPage[0].Caption(), c.counter);
        // The counter label's tag holds the page count, the part after the slash.
        EXPECT_EQ(p.LblShowPage[0].Tag(), c.counter.section(u'/', 1));
        // The paging buttons are shown and enabled only when there is more than one page, and they
        // take different pictures then.
        for (ImageControl* button : {&p.ImgUppage[0], &p.ImgDownpage[0]}) {
            EXPECT_EQ(button->isHidden(), !c.paged);
            EXPECT_EQ(button->isEnabled(), c.paged);
        }
        EXPECT_EQ(p.LblShowPage[0].isHidden(), !c.paged);
        EXPECT_EQ(p.ImgUppage[0].Picture().toImage(),
                  GetResPicture(c.paged ? 535 : 537, u"GIF").toImage());
        EXPECT_EQ(p.ImgDownpage[0].Picture().toImage(),
                  GetResPicture(c.paged ? 538 : 540, u"GIF").toImage());
    }
}

// State 0 counts down to the start and state 1 to the end. For example, 3725 s = 3600 + 120 + 5
// reads 1小时2分5秒. State 2, or no seconds left, leaves both texts empty while the label stays
// visible.
TEST_F(MatchListPageTest, TheCountdownShowsForAWaitingOrRunningMatch) {
    const struct {
        quint8 state;
        qint32 left;
        QString leftText;
        QString countText;
    } cases[] = {
        {0, 3725, QStringLiteral("距离开赛时间：1小时2分5秒"), QStringLiteral("12人已报名")},
        {1, 59, QStringLiteral("距离结束时间：59秒"), QStringLiteral("12人已报名")},
        {2, 59, QString(), QString()},
        {0, 0, QString(), QString()},
        {1, -5, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int{c.state} << ", " << c.left << " s");
        t.CurMatch.resize(1);
        MatchRun& run = AddRun(101, QStringLiteral("09:00:00"));
        run.CMstate = c.state;
        run.LeftSeconds = c.left;
        run.SignCount = 12;
        ASSERT_TRUE(Build());
        EXPECT_EQ(p.LblMathLeft[0].Caption(), c.leftText);
        EXPECT_EQ(p.LblMathNum[0].Caption(), c.countText);
        EXPECT_TRUE(p.LblMathLeft[0].isVisibleTo(&p.Pic_matchDetail));
    }
}

// A run whose previous match is over lists that match under the row card.
MatchRun& WithPreviousMatch(MatchRun& run, const QString& previous, const QString& ranked) {
    // Marks the run as having a finished previous match. The player's place is 3, and the winner
    // and first prize are named.
    run.LStratTime = previous;
    run.LastRankTime = ranked;
    run.CLastFlg = true;
    run.nike = QStringLiteral("西风");
    run.LFirstPri = QStringLiteral("奖杯");
    run.MyPlace = 3;
    return run;
}

// When the ranking time equals the previous start, the player took part: the card shows place 3
// and the prize whose rank covers it, 第2-3名's 奖牌. Otherwise both lines read 未参赛, and the card
// still shows the previous start.
TEST_F(MatchListPageTest, APreviousMatchRowShowsTheRowCardOverIt) {
    const struct {
        const char* name;
        QString ranked;
        QString shownTime;
        QString place;
        QString prize;
    } cases[] = {
        {"the player took part", QStringLiteral("07:00:00"), QStringLiteral("07:00:00"),
         QStringLiteral("第3名"), QStringLiteral("奖牌")},
        {"the player did not", QStringLiteral("05:00:00"), QStringLiteral("07:00:00"),
         QStringLiteral("未参赛"), QStringLiteral("未参赛")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.CurMatch.resize(1);
        WithPreviousMatch(AddRun(101, QStringLiteral("09:00:00")), QStringLiteral("07:00:00"),
                          c.ranked);
        ASSERT_TRUE(Build());
        // The binding gave the run an empty previous prize table; the ranking fills it.
        t.CurMatchShow[2].LPrizeTab = t.CurMatch[1].PrizeTab;
        // The second build picks up the copied prize table without rebinding.
        ASSERT_TRUE(Build());
        ASSERT_EQ(ShownRows(p), 2);
        // The card covers the run's following row, the second slot.
        EXPECT_DOUBLE_EQ(p.LMatchShow.Left(), p.ImgMatch[1].Left());
        EXPECT_DOUBLE_EQ(p.LMatchShow.Top(), p.ImgMatch[1].Top());
        EXPECT_FALSE(p.LMatchShow.isHidden());
        const QString expected[] = {QStringLiteral("Corvana夜场赛"),
                                    c.shownTime,
                                    QStringLiteral("已结束"),
                                    c.place,
                                    c.prize,
                                    QStringLiteral("西风"),
                                    QStringLiteral("奖杯")};
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(p.LblInfoLMatch[k].Caption(), expected[k]) << "line " << k;
            EXPECT_FALSE(p.LblInfoLMatch[k].isHidden()) << "line " << k;
        }
        // The card's tags hold the definition's MId and the row number it stands on.
        EXPECT_EQ(p.LblInfoLMatch[0].Tag(), QStringLiteral("101"));
        EXPECT_EQ(p.LblInfoLMatch[1].Tag(), QStringLiteral("2"));
        // The row's own labels stay empty, so a click on it finds no row.
        EXPECT_TRUE(p.LblMathStart[1].Tag().isEmpty());
        EXPECT_TRUE(p.LblMathName[1].Caption().isEmpty());
    }
}

TEST_F(MatchListPageTest, APlaceNoPrizeCoversReadsNone) {
    WithPreviousMatch(AddRun(101, QStringLiteral("09:00:00")), QStringLiteral("07:00:00"),
                      QStringLiteral("07:00:00"))
        .MyPlace = 11;
    ASSERT_TRUE(Build());
    EXPECT_EQ(p.LblInfoLMatch[4].Caption(), QStringLiteral("无"));
}

// Rows are: run 1, its previous match, run 2, its previous match, then the plain run. So the card
// lands on row 4 and shows definition 102.
TEST_F(MatchListPageTest, TheRowCardEndsOnTheLaterOfTwoPreviousMatches) {
    WithPreviousMatch(AddRun(101, QStringLiteral("09:00:00")), QStringLiteral("07:00:00"),
                      QStringLiteral("07:00:00"));
    WithPreviousMatch(AddRun(102, QStringLiteral("10:00:00")), QStringLiteral("08:00:00"),
                      QStringLiteral("08:00:00"));
    AddRuns(1); // a row after the card, whose labels stay under it
    ASSERT_TRUE(Build());
    EXPECT_DOUBLE_EQ(p.LMatchShow.Left(), p.ImgMatch[3].Left());
    const QObjectList& stack = p.LMatchShow.parent()->children();
    ASSERT_EQ(p.LblMathName[4].parent(), p.LMatchShow.parent());
    // Among siblings, later children are painted on top. The card coming after the fifth row's
    // name label keeps that label beneath it.
    EXPECT_GT(stack.indexOf(&p.LMatchShow), stack.indexOf(&p.LblMathName[4]));
    EXPECT_EQ(p.LblInfoLMatch[0].Caption(), QStringLiteral("Corvana快速赛"));
    EXPECT_EQ(p.LblInfoLMatch[1].Tag(), QStringLiteral("4"));
}

// The card stands on its row, but never reaches below the list's last row: a card whose row is
// too low for it is raised to end with that row.
TEST_F(MatchListPageTest, ARowCardEndsNoLowerThanTheLastRow) {
    // row − 1 plain runs come before the flagged run, so its previous-match row is row + 1
    // counting from 1, in slot row.
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        t.CurMatch.resize(1);
        AddRuns(row - 1);
        WithPreviousMatch(AddRun(101, QStringLiteral("09:00:00")), QStringLiteral("07:00:00"),
                          QStringLiteral("07:00:00"));
        ASSERT_TRUE(Build());
        ASSERT_EQ(ShownRows(p), row + 1);
        ASSERT_EQ(p.LblInfoLMatch[1].Tag(), QString::number(row + 1));
        const double lastRowBottom = p.ImgMatch[4].Top() + p.ImgMatch[4].Height();
        EXPECT_DOUBLE_EQ(p.LMatchShow.Left(), p.ImgMatch[row].Left());
        // With rows 52 high at tops 55 + 65k, the last row ends at 367, and a 166-high card may
        // start no lower than 201. Slot 2 (top 185) keeps its own top, while slots 3 and 4 are
        // raised to 201.
        EXPECT_DOUBLE_EQ(p.LMatchShow.Top(),
                         std::min(p.ImgMatch[row].Top(), lastRowBottom - p.LMatchShow.Height()));
        EXPECT_LE(p.LMatchShow.Top() + p.LMatchShow.Height(), lastRowBottom);
    }
}

TEST_F(MatchListPageTest, ARebuildEmptiesTheDetailCard) {
    AddRuns(2);
    ASSERT_TRUE(Build());
    p.LblShowName.setCaption(QStringLiteral("Corvana夜场赛"));
    p.LblShowInfo[0].setCaption(QStringLiteral("01:00:00"));
    p.LblPrizeInfo[0].setCaption(QStringLiteral("第1名: 奖杯"));
    p.LblShowLeftTime.setCaption(QStringLiteral("00:10:00"));
    p.LblShowLeftTime.show();
    p.ImgSign.show();
    // The rebuild alone must clear the card that was filled by hand above.
    ASSERT_TRUE(Build());
    EXPECT_TRUE(p.LblShowName.Caption().isEmpty());
    EXPECT_TRUE(p.LblShowInfo[0].Caption().isEmpty());
    EXPECT_TRUE(p.LblPrizeInfo[0].Caption().isEmpty());
    EXPECT_TRUE(p.LblShowLeftTime.Caption().isEmpty());
    EXPECT_TRUE(p.LblShowLeftTime.isHidden());
    EXPECT_TRUE(p.ImgSign.isHidden());
}

// Unlike the button's handler, Build does not catch the fault, so the HandlerFault reaches the
// caller.
TEST_F(MatchListPageTest, ARowBoundPastTheDefinitionsIsAFault) {
    AddRuns(1);
    ASSERT_TRUE(Build());
    t.CurMatchShow[1].MatchIndex = 7; // bound under an earlier, longer configuration
    EXPECT_THROW(Build(), HandlerFault);
}

} // namespace
} // namespace corvana::test
