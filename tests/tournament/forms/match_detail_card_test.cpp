// The detail card on the real panels: what it shows of a run and its definition, the player's
// stamp or the sign-up button, the prize lines it writes and makes, and the rows it refuses.
#include "match_list_fixture.h"
#include "tournament/forms/match_detail_card.h"

namespace corvana::test {
namespace {

class MatchDetailCardTest : public MatchListFixture {
protected:
    // Rows are numbered from 1 into the shown list that Build last produced.
    void Show(qint16 row) { ShowMatchDetail(p, t, row); }

    // True only when the control is visible and its pixels equal the given GIF resource.
    bool ShowsPicture(const ImageControl& control, quint16 picture) const {
        return !control.isHidden() &&
               control.Picture().toImage() == GetResPicture(picture, u"GIF").toImage();
    }
};

// Row 2 is the second run added, definition 101. Its name is "Corvana" plus the definition name,
// its tag is the row number, and the limits 4 and 100 read "4-100".
TEST_F(MatchDetailCardTest, ShowsTheRunAndItsDefinition) {
    AddRun(102, QStringLiteral("08:00:00"));
    AddRun(101, QStringLiteral("09:00:00")).CurStrDuration = QStringLiteral("2小时30分");
    ASSERT_TRUE(Build());
    Show(2);
    EXPECT_EQ(p.LblShowName.Caption(), QStringLiteral("Corvana夜场赛"));
    EXPECT_EQ(p.LblShowName.Tag(), QStringLiteral("2"));
    const QString lines[] = {QStringLiteral("09:00:00"), QStringLiteral("4-100"),
                             QStringLiteral("2小时30分"), QStringLiteral("免费")};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.LblShowInfo[k].Caption(), lines[k]) << "line " << k;
        EXPECT_FALSE(p.LblShowInfo[k].isHidden()) << "line " << k;
        EXPECT_FALSE(p.LblShowTip[k].isHidden()) << "line " << k;
    }
    EXPECT_EQ(p.LblNote.Caption(), QStringLiteral("每晚九点开赛"));
    EXPECT_FALSE(p.LblNote.isHidden());
}

// A signed-up flag of 1 shows the same stamp whatever the state. An unsigned player sees the
// sign-up button only in state 0, and other states show their own stamp or none. Flag 2 shows
// nothing.
TEST_F(MatchDetailCardTest, ThePlayersStateShowsAStampOrTheSignUpButton) {
    const struct {
        quint8 signedUp;
        quint8 state;
        quint16 stamp; // 0: no stamp
        bool button;
    } cases[] = {
        {1, 0, 526, false}, {1, 1, 526, false}, {0, 0, 0, true},  {0, 1, 542, false},
        {0, 2, 543, false}, {0, 3, 0, false},   {2, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "signed up " << int{c.signedUp} << ", state " << int{c.state});
        // Keeps only the unused slot 0 before adding this case's single run, so row 1 is always
        // that run.
        t.CurMatch.resize(1);
        MatchRun& run = AddRun(101, QStringLiteral("09:00:00"));
        run.CPstate = c.signedUp;
        run.CMstate = c.state;
        ASSERT_TRUE(Build());
        // A stale tag, so a shown button can be checked to have its tag reset to "0".
        p.ImgSign.setTag(QStringLiteral("1"));
        Show(1);
        if (c.stamp != 0) {
            EXPECT_TRUE(ShowsPicture(p.ImgShowSign, c.stamp));
        } else {
            EXPECT_TRUE(p.ImgShowSign.isHidden());
        }
        EXPECT_EQ(ShowsPicture(p.ImgSign, 527), c.button);
        EXPECT_EQ(p.ImgSign.isHidden(), !c.button);
        if (c.button) {
            EXPECT_EQ(p.ImgSign.Tag(), QStringLiteral("0"));
        }
        // Whether the button is shown or hidden, it is left enabled.
        EXPECT_TRUE(p.ImgSign.isEnabled());
    }
}

// The flagged run gets a previous-match row after it. The rows are: run 101 as row 1, its previous
// match as row 2, run 102 as row 3.
TEST_F(MatchDetailCardTest, ARowItCannotShowLeavesTheCardEmpty) {
    AddRun(101, QStringLiteral("09:00:00")).CLastFlg = true;
    t.CurMatch[1].LStratTime = QStringLiteral("07:00:00");
    AddRun(102, QStringLiteral("10:00:00"));
    ASSERT_TRUE(Build());
    const struct {
        const char* name;
        qint16 row;
    } cases[] = {{"row 0", 0}, {"past the rows", 4}, {"a previous match", 2}, {"negative", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the card first, so each case shows that the bad row empties it rather than leaving
        // it untouched.
        Show(3);
        ASSERT_FALSE(p.LblShowName.Caption().isEmpty());
        Show(c.row);
        EXPECT_TRUE(p.LblShowName.Caption().isEmpty());
        EXPECT_TRUE(p.LblShowName.Tag().isEmpty());
        EXPECT_TRUE(p.LblShowInfo[0].Caption().isEmpty());
        EXPECT_TRUE(p.LblNote.Caption().isEmpty());
        EXPECT_TRUE(p.LblPrizeInfo[0].Caption().isEmpty());
        EXPECT_TRUE(p.ImgSign.isHidden());
        EXPECT_TRUE(p.ImgShowSign.isHidden());
    }
    // A row the binding did not reach.
    t.CurMatchShow[3].MatchIndex = 0;
    // Row 3 now has MatchIndex 0, which no definition has, so it is treated like the refused rows.
    Show(3);
    EXPECT_TRUE(p.LblShowName.Caption().isEmpty());
}

TEST_F(MatchDetailCardTest, PrizeLinesStopAtTheFirstEntryWithoutRank) {
    AddRun(101, QStringLiteral("09:00:00"));
    ASSERT_TRUE(Build());
    // Clears the rank of the second prize entry. Lines stop there, so only the first entry is
    // written.
    t.CurMatchShow[1].PrizeTab[1].Rank.clear();
    Show(1);
    EXPECT_EQ(p.LblPrizeInfo[0].Caption(), QStringLiteral("第1名: 奖杯"));
    EXPECT_FALSE(p.LblPrizeInfo[0].isHidden());
    // UBound 0 means no prize line was loaded beyond the one made at start-up.
    EXPECT_EQ(p.LblPrizeInfo.UBound(), 0);
}

TEST_F(MatchDetailCardTest, PrizeLinesAreMadeBelowEachOtherAndKept) {
    AddRun(101, QStringLiteral("09:00:00"));
    ASSERT_TRUE(Build());
    PrizeTable& prizes = t.CurMatchShow[1].PrizeTab;
    for (int k = 4; k <= 5; ++k)
        prizes.push_back({QStringLiteral("第%1名").arg(k + 7), QStringLiteral("纪念品"), {}});
    Show(1);
    ASSERT_EQ(p.LblPrizeInfo.UBound(), 4);
    for (int k = 1; k <= 4; ++k) {
        const KitLabel& above = p.LblPrizeInfo[k - 1];
        EXPECT_DOUBLE_EQ(p.LblPrizeInfo[k].Left(), p.LblPrizeInfo[0].Left());
        // Each new line sits at the first line's left, 2 pixels below the line above it.
        EXPECT_DOUBLE_EQ(p.LblPrizeInfo[k].Top(), above.Top() + above.Height() + 2);
        EXPECT_FALSE(p.LblPrizeInfo[k].isHidden());
    }
    EXPECT_EQ(p.LblPrizeInfo[4].Caption(), QStringLiteral("第12名: 纪念品"));

    // With fewer entries, the loaded lines stay loaded. Those past the table are emptied rather
    // than unloaded.
    prizes.resize(2);
    Show(1);
    EXPECT_EQ(p.LblPrizeInfo.UBound(), 4);
    EXPECT_EQ(p.LblPrizeInfo[1].Caption(), QStringLiteral("第2-3名: 奖牌"));
    for (int k = 2; k <= 4; ++k)
        EXPECT_TRUE(p.LblPrizeInfo[k].Caption().isEmpty()) << "line " << k;
}

TEST_F(MatchDetailCardTest, ARunWithoutPrizesShowsTheDefinitionsShares) {
    AddRun(102, QStringLiteral("09:00:00"));
    ASSERT_TRUE(Build());
    // A single empty prize column for the run sends the card to the definition's own table.
    t.CurMatchShow[1].PrizeTab.assign(1, PrizeColumn{});
    // The definition's extra, empty entry still gets a line, which reads just ": ".
    t.AllMatch[2].PrizeTab.push_back({});
    Show(1);
    EXPECT_EQ(p.LblPrizeInfo[0].Caption(), QStringLiteral("第1名: 翡翠奖励×0.3"));
    EXPECT_EQ(p.LblPrizeInfo[1].Caption(), QStringLiteral(": "));
}

} // namespace
} // namespace corvana::test
