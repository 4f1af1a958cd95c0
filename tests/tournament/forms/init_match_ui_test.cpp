// The tournament panels prepared on the assembled client's table window through the handlers'
// hook: where every control lands at both layout scales, what a call empties, hides and resets,
// and that a later call builds and moves nothing more.
#include "support/table_fixture.h"
#include "tournament/forms/init_match_ui.h"

#include <QListWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace corvana::test {
namespace {

// The ratio between the two layouts, as in the expected places below: 3 × 0.78125 = 2.34375 and
// 112 × 0.78125 = 87.5.
constexpr double kSmallScale = 0.78125;

// Each test runs once per table screen size. Small() picks the expectations by whether the
// fixture's vertical scale is below 1.
class MatchPanelsTest : public testing::TestWithParam<QSize> {
protected:
    void InitMatchUI() { table.app.matchView.InitMatchUI(); }
    bool Small() const { return table.ScaleY() < 1.0; }

    TableFixture table{GetParam()};
    // Declared after table, so the reference binds to a panel set that already exists.
    MatchPanels& p = table.app.matchPanels;
};

INSTANTIATE_TEST_SUITE_P(BothScales, MatchPanelsTest,
                         testing::Values(kLargeTableScreen, kSmallTableScreen));

// A place in design pixels; a size only where the layout sets it or a picture gives it.
struct Place {
    double left;
    double top;
    // When left empty, the dimension is not checked, for controls sized by their text or picture.
    std::optional<double> width = {};
    std::optional<double> height = {};
};

struct PlacedControl {
    const char* name;
    // A function, not a stored rectangle, so the geometry is read only after InitMatchUI has run.
    std::function<const DesignRect&(MatchPanels&)> rect;
    Place large;
    Place small;
};

// The lambda captures nothing and names its parameter p. So p.ImgShowMatch in the tables below
// refers to the parameter, which a captureless lambda needs to reach the panels at all.
#define CONTROL(control) [](MatchPanels& p) -> const DesignRect& { return (control).Geometry(); }

// EXPECT_DOUBLE_EQ allows a few units of rounding in the last place, so scaled values such as
// 19.53125 compare exactly as computed.
void ExpectPlaced(const char* name, const DesignRect& rect, const Place& place) {
    SCOPED_TRACE(name);
    EXPECT_DOUBLE_EQ(rect.left, place.left);
    EXPECT_DOUBLE_EQ(rect.top, place.top);
    if (place.width) {
        EXPECT_DOUBLE_EQ(rect.width, *place.width);
    }
    if (place.height) {
        EXPECT_DOUBLE_EQ(rect.height, *place.height);
    }
}

// These controls live on the table, so they move with the layout scale. ImgOpenMatchBtn keeps 94
// design pixels right of ImgShowMatch at both scales (97 − 3 and 96.34375 − 2.34375), so that gap
// is not scaled.
TEST_P(MatchPanelsTest, TableControlsFollowTheLayoutScale) {
    InitMatchUI();
    const PlacedControl controls[] = {
        {"ImgShowMatch", CONTROL(p.ImgShowMatch), {3, 112, 95, 36}, {2.34375, 87.5, 95, 36}},
        {"ImgOpenMatchBtn",
         CONTROL(p.ImgOpenMatchBtn),
         {97, 112, 27, 36},
         {96.34375, 87.5, 27, 36}},
        {"ImgShowSort", CONTROL(p.ImgShowSort), {3, 153, 95, 36}, {2.34375, 127.40625, 95, 36}},
        {"moveWord1",
         CONTROL(p.moveWord1),
         {156, 97, 528, 25},
         {121.875, 75.78125, 412.5, 19.53125}},
    };
    for (const PlacedControl& control : controls)
        ExpectPlaced(control.name, control.rect(p), Small() ? control.small : control.large);
    // The scrolling text's font shrinks with the layout, from 12 to 10 points.
    EXPECT_EQ(p.moveWord1.font().pointSize(), Small() ? 10 : 12);
}

// Controls inside the panels keep the same design pixels at both scales. Only the large place is
// filled in and checked.
TEST_P(MatchPanelsTest, PanelControlsSitAtFixedPanelPixels) {
    InitMatchUI();
    // On the small screen, the labels under a row's name and under the card's heading sit two
    // pixels lower.
    const double lower = Small() ? 2 : 0;
    const PlacedControl controls[] = {
        {"ImgCloseList(0)", CONTROL(p.ImgCloseList[0]), {592, 8, 21, 21}, {}},
        {"ImgCloseList(1)", CONTROL(p.ImgCloseList[1]), {592, 8, 21, 21}, {}},
        {"ImgMatchListName", CONTROL(p.ImgMatchListName), {5, 5, 89, 57}, {}},
        {"LblServerTime", CONTROL(p.LblServerTime), {128, 16}, {}},
        {"LblSortTime", CONTROL(p.LblSortTime), {344, 16}, {}},
        {"ImgMatch(0)", CONTROL(p.ImgMatch[0]), {15, 55, 324, 52}, {}},
        {"ImgMatch(4)", CONTROL(p.ImgMatch[4]), {15, 315, 324, 52}, {}},
        {"LblMathName(0)", CONTROL(p.LblMathName[0]), {25, 60, 175, 25}, {}},
        {"LblMathName(3)", CONTROL(p.LblMathName[3]), {25, 255, 175, 25}, {}},
        {"LblMathLeft(0)", CONTROL(p.LblMathLeft[0]), {25, 85 + lower, 175}, {}},
        {"LblMathLeft(4)", CONTROL(p.LblMathLeft[4]), {25, 345 + lower, 175}, {}},
        {"LblShowName", CONTROL(p.LblShowName), {377, 22, 196, 24}, {}},
        {"LblShowTip(0)", CONTROL(p.LblShowTip[0]), {377, 53}, {}},
        {"LblShowTip(3)", CONTROL(p.LblShowTip[3]), {377, 107}, {}},
        {"LblShowLeftTime", CONTROL(p.LblShowLeftTime), {352, 326, 265, 29}, {}},
        {"ImgShowSign", CONTROL(p.ImgShowSign), {464, 16}, {}},
        {"ImgSign", CONTROL(p.ImgSign), {496, 360}, {}},
        {"ImgUppage(0)", CONTROL(p.ImgUppage[0]), {177, 372, 46, 24}, {}},
        {"LblShowPage(0)", CONTROL(p.LblShowPage[0]), {228, 376}, {}},
        {"ImgDownpage(0)", CONTROL(p.ImgDownpage[0]), {280, 372, 46, 24}, {}},
        {"ImgUppage(1)", CONTROL(p.ImgUppage[1]), {310, 256, 13, 13}, {}},
        {"LblShowPage(1)", CONTROL(p.LblShowPage[1]), {280, 282, 50, 45}, {}},
        {"ImgDownpage(1)", CONTROL(p.ImgDownpage[1]), {310, 310, 13, 13}, {}},
        {"ListSort", CONTROL(p.ListSort), {23, 68, 300, 320}, {}},
        {"LblSortInfo(0)", CONTROL(p.LblSortInfo[0]), {486, 80}, {}},
        {"LblSortInfo(1)", CONTROL(p.LblSortInfo[1]), {486, 130}, {}},
        {"LblSortInfo(2)", CONTROL(p.LblSortInfo[2]), {486, 185, 58, 20}, {}},
        {"LblSortInfo(3)", CONTROL(p.LblSortInfo[3]), {355, 365, 240, 45}, {}},
        {"LblSortInfo(4)", CONTROL(p.LblSortInfo[4]), {356, 244, 241, 96}, {}},
        {"ImgRefresh", CONTROL(p.ImgRefresh), {560, 368, 47, 23}, {}},
        {"LMatchShow", CONTROL(p.LMatchShow), {0, 0, 324, 166}, {}},
        {"LblInfoLMatch(0)", CONTROL(p.LblInfoLMatch[0]), {10, 5, 175, 25}, {}},
        {"LblInfoLMatch(2)", CONTROL(p.LblInfoLMatch[2]), {10, 30 + lower, 175}, {}},
        {"LblInfoLMatch(3)", CONTROL(p.LblInfoLMatch[3]), {96, 60}, {}},
        {"LblInfoLMatch(6)", CONTROL(p.LblInfoLMatch[6]), {96, 141}, {}},
    };
    // Uses the large places in both runs of the suite.
    for (const PlacedControl& control : controls)
        ExpectPlaced(control.name, control.rect(p), control.large);
}

// The places that follow the size a label takes from its text.
TEST_P(MatchPanelsTest, DerivedPlacesFollowTheLabelsTheyHangFrom) {
    // Rows are 65 pixels apart. The row pictures' tops 55 and 315 give (315 − 55) / 4 = 65, and
    // the name labels' tops 60 and 255 give 195 / 3.
    InitMatchUI();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(p.LblMathStart[k].Left(), 202);
        EXPECT_DOUBLE_EQ(p.LblMathNum[k].Left(), 202);
        EXPECT_DOUBLE_EQ(p.LblMathNum[k].Top(), p.LblMathLeft[k].Top());
        // LblMathStart tops depend on the label's own height, so only the row spacing is fixed
        // here, not the first top.
        EXPECT_DOUBLE_EQ(p.LblMathStart[k].Top(), p.LblMathStart[0].Top() + 65 * k);
    }
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(p.LblShowInfo[k].Left(), p.LblShowTip[k].Left());
        EXPECT_DOUBLE_EQ(p.LblShowInfo[k].Top(), p.LblShowTip[k].Top());
    }
    const KitLabel& fee = p.LblShowTip[3];
    // The note hangs below the fee heading, whose height comes from its text: 20 pixels below on
    // the large screen, 3 on the small one.
    EXPECT_DOUBLE_EQ(p.LblNote.Top(), fee.Top() + fee.Height() + (Small() ? 3 : 20));
    EXPECT_DOUBLE_EQ(p.LblNote.Left(), 380);
    // The prize heading and first prize line keep fixed offsets from the note. The first line
    // moves down 2 more on the small screen.
    EXPECT_DOUBLE_EQ(p.LblPrizeTip.Top(), p.LblNote.Top() + 78 + 5);
    EXPECT_DOUBLE_EQ(p.LblPrizeInfo[0].Top(), p.LblNote.Top() + 78 + 9 + (Small() ? 2 : 0));
}

// Leaves the state that handlers produce between two configurations, then calls again. The test
// then checks what is hidden, disabled, emptied, re-tagged and re-pictured, and that the slid-out
// button returns home.
TEST_P(MatchPanelsTest, ACallEmptiesHidesAndResetsWhatWaitsForData) {
    InitMatchUI();
    // What the panels' handlers leave behind between two configurations.
    p.LMatchShow.show();
    p.LblInfoLMatch[4].setCaption(QStringLiteral("old"));
    p.LblInfoLMatch[4].show();
    p.LblMathName[2].setCaption(QStringLiteral("old"));
    p.LblMathName[2].setTag(QStringLiteral("17"));
    p.LblMathNum[4].setCaption(QStringLiteral("9"));
    p.ImgMatch[1].setTag(QStringLiteral("1"));
    // Gives the row a different picture, so a later match shows the call really reloaded one.
    LoadResPicture(523, u"GIF", p.ImgMatch[1]);
    p.LblShowInfo[3].setCaption(QStringLiteral("old"));
    p.LblShowTip[2].show();
    // Loads an extra prize line past index 0. The reference is read again after the second call,
    // so that call must hide and empty the line and leave it loaded.
    KitLabel& extraPrize = p.LblPrizeInfo.Load(3);
    extraPrize.setCaption(QStringLiteral("old"));
    extraPrize.show();
    p.ImgSign.show();
    p.ImgUppage[0].setEnabled(true);
    p.ImgUppage[0].setTag(QStringLiteral("1"));
    LoadResPicture(536, u"GIF", p.ImgUppage[0]);
    p.LblShowPage[0].setCaption(QStringLiteral("2/3"));
    p.LblShowPage[1].show();
    p.ImgCloseList[1].setTag(QStringLiteral("1"));
    LoadResPicture(515, u"GIF", p.ImgCloseList[1]);
    p.Pic_matchDetail.setTag(QStringLiteral("2"));
    p.ListSort.addItem(QStringLiteral("1 someone 300"));
    p.ListSort.setTag(QStringLiteral("12"));
    p.ListSort.show();
    p.LblSortInfo[0].setTag(QStringLiteral("x"));
    p.LblSortInfo[4].setCaption(QStringLiteral("rules"));
    p.ImgRefresh.show();
    p.ImgRefresh.setEnabled(true);
    p.ImgOpenMatchBtn.show();
    p.ImgOpenMatchBtn.setEnabled(true);
    // Slides the list button off to the left. The call must move it back to its scaled home.
    p.ImgShowMatch.Move(-80, 112); // slid out
    p.moveWord1.hide();
    // The stake information's close button in its hover look.
    ImageControl& closeChipInfo = table.form.close_chipinfo;
    closeChipInfo.setTag(QStringLiteral("1"));
    LoadResPicture(1108, u"GIF", closeChipInfo);

    // The second call, whose effects on the leftovers are checked below.
    InitMatchUI();

    struct Named {
        const char* name;
        QWidget& control;
    };
    const Named hidden[] = {
        {"LMatchShow", p.LMatchShow},
        {"LblInfoLMatch(4)", p.LblInfoLMatch[4]},
        {"LblShowTip(2)", p.LblShowTip[2]},
        {"LblPrizeInfo(3)", extraPrize},
        {"LblPrizeTip", p.LblPrizeTip},
        {"ImgSign", p.ImgSign},
        {"ImgShowSign", p.ImgShowSign},
        {"ImgUppage(1)", p.ImgUppage[1]},
        {"ImgDownpage(1)", p.ImgDownpage[1]},
        {"LblShowPage(1)", p.LblShowPage[1]},
        {"ListSort", p.ListSort},
        {"ImgRefresh", p.ImgRefresh},
        {"ImgOpenMatchBtn", p.ImgOpenMatchBtn},
    };
    for (const Named& control : hidden)
        EXPECT_TRUE(control.control.isHidden()) << control.name;
    const Named disabled[] = {{"ImgUppage(0)", p.ImgUppage[0]},
                              {"ImgDownpage(0)", p.ImgDownpage[0]},
                              {"ImgRefresh", p.ImgRefresh},
                              {"ImgOpenMatchBtn", p.ImgOpenMatchBtn}};
    for (const Named& control : disabled)
        EXPECT_FALSE(control.control.isEnabled()) << control.name;
    // moveWord1 was hidden above and must be shown again, while the list heading stays visible.
    EXPECT_FALSE(p.moveWord1.isHidden());
    EXPECT_FALSE(p.ImgMatchListName.isHidden());

    struct Text {
        const char* name;
        const KitLabel& label;
    };
    const Text emptied[] = {
        {"LblInfoLMatch(4)", p.LblInfoLMatch[4]}, {"LblMathName(2)", p.LblMathName[2]},
        {"LblMathNum(4)", p.LblMathNum[4]},       {"LblShowInfo(3)", p.LblShowInfo[3]},
        {"LblPrizeInfo(3)", extraPrize},          {"LblSortInfo(4)", p.LblSortInfo[4]},
    };
    for (const Text& text : emptied)
        EXPECT_EQ(text.label.Caption(), QString()) << text.name;
    // The page counters are reset to "1/1" rather than emptied.
    EXPECT_EQ(p.LblShowPage[0].Caption(), QStringLiteral("1/1"));
    EXPECT_EQ(p.LblShowPage[1].Caption(), QStringLiteral("1/1"));
    EXPECT_EQ(p.ListSort.count(), 0);

    struct Reset {
        const char* name;
        const QString& tag;
        QString expected;
    };
    const Reset tags[] = {
        {"LblMathName(2)", p.LblMathName[2].Tag(), {}},
        {"ImgMatch(1)", p.ImgMatch[1].Tag(), QStringLiteral("0")},
        {"ImgUppage(0)", p.ImgUppage[0].Tag(), QStringLiteral("0")},
        {"ImgCloseList(1)", p.ImgCloseList[1].Tag(), QStringLiteral("0")},
        {"Pic_matchDetail", p.Pic_matchDetail.Tag(), {}},
        {"ListSort", p.ListSort.Tag(), {}},
        {"LblSortInfo(0)", p.LblSortInfo[0].Tag(), {}},
        {"ImgRefresh", p.ImgRefresh.Tag(), QStringLiteral("2")},
        {"close_chipinfo", closeChipInfo.Tag(), QStringLiteral("0")},
    };
    for (const Reset& tag : tags)
        EXPECT_EQ(tag.tag, tag.expected) << tag.name;

    struct Pictured {
        const char* name;
        const ImageControl& control;
        int picture;
    };
    const Pictured pictures[] = {
        {"ImgMatch(1)", p.ImgMatch[1], 522},         {"ImgUppage(0)", p.ImgUppage[0], 537},
        {"ImgDownpage(0)", p.ImgDownpage[0], 540},   {"ImgUppage(1)", p.ImgUppage[1], 529},
        {"ImgDownpage(1)", p.ImgDownpage[1], 532},   {"ImgCloseList(0)", p.ImgCloseList[0], 514},
        {"ImgCloseList(1)", p.ImgCloseList[1], 514}, {"ImgRefresh", p.ImgRefresh, 554},
        {"close_chipinfo", closeChipInfo, 1107},
    };
    // Compares pixels, so a picture loaded from the same resource matches whichever object holds
    // it.
    for (const Pictured& shown : pictures)
        EXPECT_EQ(ImageOf(shown.control.Picture()), ResourceImage(shown.picture)) << shown.name;

    // The unscaled or scaled home of the list button. The open button is expected 94 pixels to its
    // right again.
    const Place home = Small() ? Place{2.34375, 87.5} : Place{3, 112};
    ExpectPlaced("ImgShowMatch", p.ImgShowMatch.Geometry(), home);
    ExpectPlaced("ImgOpenMatchBtn", p.ImgOpenMatchBtn.Geometry(), {home.left + 94, home.top});
}

// Every control inside the panels, with its place, in a stable order.
std::vector<std::pair<const QWidget*, QRect>> PanelGeometry(const MatchPanels& p) {
    // findChildren walks the whole tree in child order. That order changes only if controls are
    // created, removed or re-parented, so equal lists mean none were, and that no rectangle moved.
    std::vector<std::pair<const QWidget*, QRect>> places;
    for (const QWidget* panel : {&p.Pic_matchDetail, &p.Pic_sortDetail})
        for (const QWidget* control : panel->findChildren<QWidget*>())
            places.emplace_back(control, control->geometry());
    return places;
}

// Beyond no geometry change, the control arrays keep the counts the first call gave them: five
// rows, four detail lines, seven card lines and one prize line.
TEST_P(MatchPanelsTest, ALaterCallBuildsAndMovesNothingInsideThePanels) {
    InitMatchUI();
    const auto before = PanelGeometry(p);
    InitMatchUI();
    EXPECT_EQ(PanelGeometry(p), before);
    EXPECT_EQ(p.ImgMatch.Count(), 5);
    EXPECT_EQ(p.LblMathLeft.Count(), 5);
    EXPECT_EQ(p.LblShowInfo.Count(), 4);
    EXPECT_EQ(p.LblInfoLMatch.Count(), 7);
    EXPECT_EQ(p.LblPrizeInfo.Count(), 1);
}

TEST_P(MatchPanelsTest, TheFirstCallBuildsThePanelsHiddenWithTheirCaptions) {
    // Before the first call, only the first row picture exists. The call loads the other four.
    EXPECT_EQ(p.ImgMatch.Count(), 1);
    InitMatchUI();
    EXPECT_TRUE(p.Pic_matchDetail.isHidden());
    EXPECT_TRUE(p.Pic_sortDetail.isHidden());
    // Each panel takes its 620×400 size from its background picture.
    for (const PictureBox* panel : {&p.Pic_matchDetail, &p.Pic_sortDetail})
        EXPECT_EQ(panel->Picture().size(), QSize(620, 400));
    EXPECT_EQ(p.LMatchShow.Picture().size(), QSize(324, 166));
    EXPECT_TRUE(p.ImgShowMatch.isHidden());
    EXPECT_TRUE(p.ImgShowSort.isHidden());
    EXPECT_EQ(p.ImgShowMatch.iCaption(), QStringLiteral("Corvana"));
    EXPECT_EQ(p.ImgShowMatch.iFontSize(), 12);
    EXPECT_EQ(p.ImgShowMatch.iColor(), VbRgb(255, 204, 50));
    EXPECT_EQ(p.ImgShowSort.iCaption(), QStringLiteral(" "));
    EXPECT_EQ(p.ImgShowMatch.Tag(), QStringLiteral("0"));
    EXPECT_EQ(ImageOf(p.ImgShowMatch.MouseOriPic()), ResourceImage(510));
    EXPECT_EQ(ImageOf(p.ImgShowSort.MouseInPic()), ResourceImage(513));
    EXPECT_EQ(ImageOf(p.ImgMatchListName.MouseOriPic()), ResourceImage(520));
    const char16_t* headings[] = {u"开赛时间：", u"人数限制：", u"比赛时长：", u"报名费用："};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.LblShowTip[k].Caption(), QString::fromUtf16(headings[k])) << k;
    EXPECT_EQ(p.LblPrizeTip.Caption(), QStringLiteral("比赛奖励："));
    // The card's lines copy the row texts they stand for.
    EXPECT_EQ(p.LblInfoLMatch[0].alignment(), p.LblMathName[0].alignment());
    EXPECT_EQ(p.LblInfoLMatch[0].font().pointSizeF(), p.LblMathName[0].font().pointSizeF());
    EXPECT_EQ(p.LblInfoLMatch[0].palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(p.LblInfoLMatch[5].palette().color(QPalette::WindowText), QColor(217, 144, 78));
    EXPECT_TRUE(p.LblPrizeInfo[0].AutoSize());
}

} // namespace
} // namespace corvana::test
