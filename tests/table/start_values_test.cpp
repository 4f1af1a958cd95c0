/*
 * Checks the values start-up gives the table on full and small screens: the card picture arrays,
 * seat and toolbar elements created from element zero, reset state, timers, fonts, voice sets and
 * stacking order. Each test builds a LaidOutTable, which runs window layout, picture tables, seat
 * layout, show and table layout in that order, then inspects the resulting MainForm or TableState.
 */
#include "laid_out_table.h"
#include "table/table_pictures.h"

#include <gtest/gtest.h>
#include <set>

namespace corvana {
namespace {

using test::LaidOutTable;

// The parameter is the screen size handed to LaidOutTable.
class TableStart : public testing::TestWithParam<QSize> {};

TEST_P(TableStart, AllCardPicturesExistHiddenWithoutStretching) {
    LaidOutTable table(GetParam());
    MainForm& f = table.form;
    int cards = 0;
    // Four rows of 27 pictures, indices 0 to 26, give the 108 counted below.
    for (ControlArray<ImageControl>* row :
         {&f.cardImage0, &f.cardImage1, &f.cardImage2, &f.cardImage3}) {
        EXPECT_EQ(row->Count(), 27);
        for (int i = 0; i <= 26; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(row->Exists(i));
            EXPECT_FALSE((*row)[i].Stretch());
            EXPECT_TRUE((*row)[i].isHidden());
            ++cards;
        }
    }
    EXPECT_EQ(cards, 108);
}

TEST_P(TableStart, CardPicturesTakeTheSizeOfTheCardGiven) {
    LaidOutTable table(GetParam());
    ImageControl& card = table.form.cardImage0[13];
    // Loading a GIF entry resizes the control to that picture: 72x95 at the small scale and 86x118
    // otherwise.
    ASSERT_TRUE(LoadGifEntry(card, table.pictures.CardPicId[3 * 16 + 14]));
    const QSize expected = table.state.SmallLayout() ? QSize(72, 95) : QSize(86, 118);
    EXPECT_EQ(card.size(), expected);
}

// Seats 1 to 3 must copy element zero's font, text colour, stretch, hidden state and size, and sit
// as visible children of Pic1. Tou pictures start empty.
TEST_P(TableStart, CreatedElementsCopyElementZero) {
    LaidOutTable table(GetParam());
    MainForm& f = table.form;
    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(f.Nid[seat].font(), f.Nid[0].font());
        EXPECT_EQ(f.Cash[seat].palette().color(QPalette::WindowText),
                  f.Cash[0].palette().color(QPalette::WindowText));
        EXPECT_TRUE(f.Tou[seat].Stretch());
        EXPECT_TRUE(f.OK[seat].isHidden());
        EXPECT_TRUE(f.first[seat].isHidden());
        EXPECT_EQ(f.first[seat].size(), f.first[0].size());
        EXPECT_TRUE(f.Tou[seat].isVisibleTo(&f.Pic1));
        EXPECT_TRUE(f.Tou[seat].Picture().isNull());
        for (ControlArray<KitLabel>* labels :
             {&f.Nid, &f.Cash, &f.Level, &f.lbl_score, &f.lbl_sort})
            EXPECT_TRUE((*labels)[seat].isVisibleTo(&f.Pic1));
    }
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(f.AnNiu[i].Stretch());
        EXPECT_TRUE(f.AnNiu[i].isVisibleTo(&f.Pic1));
        EXPECT_EQ(f.AnNiu[i].cursor().shape(), Qt::PointingHandCursor);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(f.Operation[i].Stretch());
        EXPECT_FALSE(f.Operation[i].isEnabled());
        EXPECT_TRUE(f.Operation[i].isHidden());
    }
}

// The state is filled with non-start values and copied over the laid-out table's, then seat and
// table layout run again to prove they reset every one. Assigning dirty also replaces the layout
// scale, so it is set back by hand: 0.78125 on the small screen (1024 x 0.78125 = 800) and 1
// otherwise.
TEST_P(TableStart, StateTakesItsStartValues) {
    TableState dirty;
    dirty.HandMarks[2][200] = true;
    dirty.HandMarks[0][0] = true;
    dirty.AnNiuBlocked.fill(true);
    dirty.AnNiuHover.fill(true);
    dirty.OperationHover.fill(true);
    dirty.VipTicks.fill(7);
    dirty.VipAnimOn = dirty.BossKeyDown = dirty.StartAnimRunning = true;
    dirty.SortMode = 2;
    dirty.StartAnimStep = 2;

    LaidOutTable table(GetParam());
    table.state = dirty;
    const double scale = GetParam() == test::kSmallScreen ? 0.78125 : 1.0;
    table.state.LayoutScaleX = table.state.LayoutScaleY = scale;
    InitSeatLayout(table.form, table.state, table.pictures);
    InitTableLayout(table.form, table.state, table.pictures, table.random, QTime(8, 0));

    const TableState& s = table.state;
    for (int i = 0; i <= 8; ++i) {
        // Only toolbar slot 2 ends up blocked; the other eight slots are cleared.
        EXPECT_EQ(s.AnNiuBlocked[i], i == 2) << i;
        EXPECT_FALSE(s.AnNiuHover[i]) << i;
    }
    for (bool hover : s.OperationHover)
        EXPECT_FALSE(hover);
    for (const auto& hand : s.HandMarks)
        for (bool mark : hand)
            EXPECT_FALSE(mark);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(s.VipTicks[seat], 0);
        EXPECT_EQ(s.VipPhase[seat], 0);
        // Each seat's voice set must come out in the range 1 to 4.
        EXPECT_GE(s.VoiceType[seat], 1);
        EXPECT_LE(s.VoiceType[seat], 4);
    }
    EXPECT_FALSE(s.VipAnimOn);
    EXPECT_FALSE(s.BossKeyDown);
    EXPECT_FALSE(s.StartAnimRunning);
    EXPECT_EQ(s.StartAnimStep, 0);
    EXPECT_EQ(s.SortMode, 0);
    // roombase is not set in dirty, so this checks the value the layout leaves it at, 200.
    EXPECT_EQ(s.roombase, 200);
}

TEST_P(TableStart, ControlsTakeTheirStartStates) {
    LaidOutTable table(GetParam());
    MainForm& f = table.form;
    EXPECT_FALSE(f.Timer_ani.Enabled());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(f.Picture_ani[i].isHidden());
        EXPECT_TRUE(f.Img_3[i].isHidden());
        EXPECT_EQ(f.lbl_matchinfo[i].Caption(), QString());
    }
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(f.img_vip[seat].isHidden());
    for (ImageControl* hidden :
         {&f.img_vipshow, &f.img_buyvip, &f.img_vipclose, &f.ImgJadeTask, &f.jiaopai_pic,
          &f.jiaopai_info, &f.ImgFaPai, &f.imgCardMove, &f.imgMyPaiBei, &f.shanImage[0],
          &f.shanImage[1], &f.shanImage[2], &f.Speak[1], &f.Speak[2], &f.Speak[3]})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(f.jiaopai_pic.isEnabled());
    EXPECT_FALSE(f.jiaopai_info.isEnabled());
    EXPECT_TRUE(f.lbl_matchtime.isHidden());
    EXPECT_EQ(f.ImgJadeExch.Tag(), QStringLiteral("0"));
    EXPECT_EQ(f.ImgJadeTask.Tag(), QStringLiteral("0"));
    EXPECT_EQ(f.imgword1.Tag(), QStringLiteral("0"));
    EXPECT_EQ(f.imgword2.Tag(), QStringLiteral("0"));
    // isVisible needs a shown top-level window, which LaidOutTable provides through form.show().
    for (QWidget* shown : std::initializer_list<QWidget*>{&f.ImgJadeExch, &f.Bank, &f.Sysmsg[0],
                                                          &f.Sysmsg[1], &f.Chat, &f.lab_fenshu})
        EXPECT_TRUE(shown->isVisible()) << shown->metaObject()->className();
    for (const VbTimer* timer : {&f.TimerBong, &f.TimerKeepAlive, &f.trmMovePai})
        EXPECT_FALSE(timer->Enabled());
    // The intervals are in milliseconds; all three timers start disabled.
    EXPECT_EQ(f.TimerBong.Interval(), 50);
    EXPECT_EQ(f.TimerKeepAlive.Interval(), 5000);
    EXPECT_EQ(f.trmMovePai.Interval(), 20);
}

// The send button's picture is 48x30 at both scales, while toolbar pictures are 43x24 small and
// 55x31 full. The action pictures keep one size at both scales.
TEST_P(TableStart, ToolbarAndActionButtonsShowTheirScalesPictures) {
    LaidOutTable table(GetParam());
    const bool small = table.state.SmallLayout();
    const QSize send(48, 30);
    const QSize toolbar = small ? QSize(43, 24) : QSize(55, 31);
    EXPECT_EQ(table.form.AnNiu[0].Picture().size(), send);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(table.form.AnNiu[i].Picture().size(), toolbar) << i;
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(table.form.Operation[i].Picture().size(), QSize(66, 38)) << i;
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(table.form.Operation[i].Picture().size(), QSize(62, 25)) << i;
}

// Only the full and small screens run here, named "Full" and "Small" in the test names.
INSTANTIATE_TEST_SUITE_P(Screens, TableStart,
                         testing::Values(test::kFullScreen, test::kSmallScreen),
                         [](const auto& info) {
                             return info.param == test::kSmallScreen ? "Small" : "Full";
                         });

// The small layout drops the upper seats' Cash, Level and lbl_sort and the own seat's Level to 8
// pt. The own Cash and lbl_score and every Nid keep the full layout's fonts, and lblBeishu becomes
// 12 pt on the small screen only.
TEST(TableFonts, SmallLayoutShrinksTheUpperSeatsAndOwnLevelOnly) {
    LaidOutTable small(test::kSmallScreen);
    LaidOutTable full(test::kFullScreen);
    MainForm& s = small.form;
    MainForm& f = full.form;
    EXPECT_EQ(s.Level[0].font().pointSizeF(), 8);
    EXPECT_EQ(s.Cash[0].font(), f.Cash[0].font());
    EXPECT_EQ(s.lbl_score[0].font(), f.lbl_score[0].font());
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(s.Cash[seat].font().pointSizeF(), 8);
        EXPECT_EQ(s.Level[seat].font().pointSizeF(), 8);
        EXPECT_EQ(s.lbl_sort[seat].font().pointSizeF(), 8);
        EXPECT_EQ(s.Nid[seat].font(), f.Nid[seat].font());
        EXPECT_EQ(f.Cash[seat].font(), f.Cash[0].font());
    }
    EXPECT_EQ(s.lblBeishu.font().pointSizeF(), 12);
    EXPECT_NE(f.lblBeishu.font().pointSizeF(), 12);
    for (int line = 0; line <= 1; ++line)
        EXPECT_EQ(s.Sysmsg[line].font().pointSizeF(), 8);
    EXPECT_EQ(s.ImgDefen1.font().pointSizeF(), 8);
    EXPECT_EQ(s.lab_fenshu.font().pointSizeF(), 8);
}

// The form gets 10 pt, yet its controls keep the fonts of an untouched form. This shows each
// control holds its own font rather than inheriting the window's.
TEST(TableFonts, WindowFontDoesNotReachItsControls) {
    LaidOutTable table(test::kFullScreen);
    MainForm& f = table.form;
    EXPECT_EQ(f.font().pointSizeF(), 10);
    MainForm untouched;
    EXPECT_NE(untouched.font().pointSizeF(), 10);
    EXPECT_EQ(f.Cash[0].font(), untouched.Cash[0].font());
    EXPECT_EQ(f.Sysmsg[0].font(), untouched.Sysmsg[0].font());
    EXPECT_EQ(f.Pic1.font(), untouched.Pic1.font());
}

// Two start times differing only in milliseconds must give the same voice sets and the same next
// random number. The loop then walks the minutes of 9 o'clock, stopping once all four sets have
// appeared, and expects exactly 1 to 4 to have shown up.
TEST(TableVoices, VoiceSetsFollowTheTimeOfDay) {
    LaidOutTable first(test::kFullScreen, QTime(21, 4, 33));
    LaidOutTable again(test::kFullScreen, QTime(21, 4, 33, 900));
    EXPECT_EQ(first.state.VoiceType, again.state.VoiceType);
    EXPECT_EQ(first.random(), again.random());

    std::set<int> seen;
    for (int minute = 0; minute < 60 && seen.size() < 4; ++minute) {
        LaidOutTable table(test::kFullScreen, QTime(9, minute));
        seen.insert(table.state.VoiceType.begin(), table.state.VoiceType.end());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

// Pic1's child order is its stacking order, so a higher index lies above a lower one.
TEST(TableZOrder, RoomNameLiesAboveItsStripAndWindowedControlsAboveImages) {
    LaidOutTable table(test::kFullScreen);
    MainForm& f = table.form;
    const QObjectList& stack = f.Pic1.children();
    EXPECT_GT(stack.indexOf(&f.Location), stack.indexOf(&f.imgLocation));
    EXPECT_GT(stack.indexOf(&f.Bank), stack.indexOf(&f.imgLocation));
    EXPECT_GT(stack.indexOf(&f.Sysmsg[0]), stack.indexOf(&f.ImgJadeExch));
    EXPECT_GT(stack.indexOf(&f.Chat), stack.indexOf(&f.Bird));
}

} // namespace
} // namespace corvana
