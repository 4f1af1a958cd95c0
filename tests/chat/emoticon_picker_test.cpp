// The emoticon button and its picker on the program's own table window: opening, pages and
// hover pictures.
#include "chat/forms/emoticon_pictures.h"
#include "chat/forms/frm_biaoqing.h"
#include "support/table_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Clicks the widget's centre with the left button.
void Click(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

// Sends a synthetic move event straight to the control without moving the real cursor. The default
// point (4, 4) lies inside even small buttons.
void MoveOver(QWidget& control, QPointF at = {4, 4}) {
    QMouseEvent event(QEvent::MouseMove, at, control.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&control, &event);
}

// The first frame of emoticon number, as a cell that shows it composes it.
QImage EmoticonFrame(int number) {
    // A parentless reference control loads the same picture data. Its shown image is the first
    // frame a picker cell should display.
    ucAniGIF reference(nullptr);
    reference.LoadAnimatedGIF_Array(EmoticonPicture(number));
    return reference.ShownImage();
}

// Every test runs at both table scales.
class EmoticonPickerTest : public testing::TestWithParam<QSize> {
protected:
    // The emoticon button toggles the picker. Before the first click PickerIfCreated() is null,
    // and Picker() returns the window the click made.
    frmBiaoqing& OpenPicker() {
        Click(table.form.imgword1);
        return table.app.emoticons.Picker();
    }

    // Checks the page shown: its number, the cells it fills and the page buttons.
    void ExpectPage(const frmBiaoqing& picker, int page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(picker.EmoticonPage(), page);
        EXPECT_EQ(picker.Lbl_Dcp.Caption(), QString::number(page));
        for (int i = 0; i < frmBiaoqing::kCells; ++i) {
            // Each page holds eight numbers: page 1 holds 1–8, page 2 holds 9–16, and page 3 holds
            // 17–24. Only 17 and 18 exist on page 3, so its later cells stay empty.
            const int number = (page - 1) * 8 + i + 1;
            const ucAniGIF& cell = *picker.ucAni_DBQ[static_cast<size_t>(i)];
            if (number <= 18)
                EXPECT_TRUE(cell.ShownImage() == EmoticonFrame(number)) << "cell " << i;
            else
                EXPECT_EQ(cell.FrameCount(), 0) << "cell " << i << " stays empty";
        }
        // Previous works from page 2 on, and Next works until page 3.
        EXPECT_EQ(picker.Cmd_Dpp.isEnabled(), page > 1);
        EXPECT_EQ(picker.Cmd_Dnp.isEnabled(), page < 3);
        // Each page button's picture changes with its enabled state. These checks catch a picture
        // left behind after a page change.
        EXPECT_TRUE(ImageOf(picker.Cmd_Dpp.Picture()) == ResourceImage(page > 1 ? 1092 : 1095));
        EXPECT_TRUE(ImageOf(picker.Cmd_Dnp.Picture()) == ResourceImage(page < 3 ? 1096 : 1099));
    }

    TableFixture table{GetParam()};
};

TEST_P(EmoticonPickerTest, TheButtonOpensThePickerAboveThePrizeBarAndClosesIt) {
    EXPECT_EQ(table.app.emoticons.PickerIfCreated(), nullptr) << "created on first use";
    frmBiaoqing& picker = OpenPicker();
    ASSERT_TRUE(picker.isVisible());
    // The size is the same at both scales.
    EXPECT_EQ(picker.size(), QSize(349, 215));
    const QPoint surface = table.form.Pic1.mapToGlobal(QPoint(0, 0));
    // The picker's whole frame, including decorations, must lie within the table surface's screen
    // rectangle.
    EXPECT_TRUE(QRect(surface, table.form.Pic1.size()).contains(picker.frameGeometry()))
        << "on the table at either scale";
    EXPECT_FALSE(picker.Img_dd.isEnabled());
    EXPECT_FALSE(picker.Label_tishi.isVisible());
    EXPECT_EQ(picker.Label_tishi.Caption(), QStringLiteral("使用一次动态表情，扣除50金币"));
    for (ucAniGIF* cell : picker.ucAni_DBQ)
        EXPECT_EQ(cell->loops(), 0) << "the animations run without end";
    ExpectPage(picker, 1);

    // A second click on the same button closes the picker.
    Click(table.form.imgword1);
    EXPECT_FALSE(picker.isVisible());
    for (ucAniGIF* cell : picker.ucAni_DBQ)
        EXPECT_EQ(cell->FrameCount(), 0) << "a closing empties the cells";
}

// Clicks past either end leave the page unchanged.
TEST_P(EmoticonPickerTest, ThePageButtonsWalkTheThreePages) {
    frmBiaoqing& picker = OpenPicker();
    Click(picker.Cmd_Dpp);
    ExpectPage(picker, 1); // a disabled button takes no click
    Click(picker.Cmd_Dnp);
    ExpectPage(picker, 2);
    Click(picker.Cmd_Dnp);
    ExpectPage(picker, 3);
    Click(picker.Cmd_Dnp);
    ExpectPage(picker, 3);
    Click(picker.Cmd_Dpp);
    ExpectPage(picker, 2);
    Click(picker.Cmd_Dpp);
    ExpectPage(picker, 1);
}

TEST_P(EmoticonPickerTest, EveryOpeningStartsOnPageOne) {
    frmBiaoqing& picker = OpenPicker();
    Click(picker.Cmd_Dnp);
    Click(picker.Cmd_Dnp);
    Click(table.form.imgword1);
    ASSERT_FALSE(picker.isVisible());
    Click(table.form.imgword1);
    ASSERT_TRUE(picker.isVisible());
    ExpectPage(picker, 1);
}

// Tag reads "1" while a button shows its hover picture and "0" otherwise. Moving over the picker
// background at (5, 210) clears Next's hover. Previous gains a hover only once page 2 enables it.
TEST_P(EmoticonPickerTest, HoverPicturesOfThePageButtonsAndTheEmoticonButton) {
    frmBiaoqing& picker = OpenPicker();
    MoveOver(picker.Cmd_Dpp);
    EXPECT_EQ(picker.Cmd_Dpp.Tag(), QStringLiteral("0")) << "a disabled button shows no hover";
    MoveOver(picker.Cmd_Dnp);
    EXPECT_EQ(picker.Cmd_Dnp.Tag(), QStringLiteral("1"));
    EXPECT_TRUE(ImageOf(picker.Cmd_Dnp.Picture()) == ResourceImage(1098));
    MoveOver(picker.Pic_dynamicBQ, {5, 210});
    EXPECT_EQ(picker.Cmd_Dnp.Tag(), QStringLiteral("0"));
    EXPECT_TRUE(ImageOf(picker.Cmd_Dnp.Picture()) == ResourceImage(1096));
    Click(picker.Cmd_Dnp);
    MoveOver(picker.Cmd_Dpp);
    EXPECT_EQ(picker.Cmd_Dpp.Tag(), QStringLiteral("1"));
    EXPECT_TRUE(ImageOf(picker.Cmd_Dpp.Picture()) == ResourceImage(1094));

    ImageControl& button = table.form.imgword1;
    MoveOver(button);
    EXPECT_EQ(button.Tag(), QStringLiteral("1"));
    EXPECT_TRUE(ImageOf(button.Picture()) == ResourceImage(662));
}

// Hiding the side window by its id closes the picker, and so does the table's minimise button.
TEST_P(EmoticonPickerTest, PutAwayWithTheOtherSideWindowsWhenTheTableIsMinimised) {
    frmBiaoqing& picker = OpenPicker();
    table.app.table.sideWindows.Hide(SideWindowId::frmBiaoqing);
    EXPECT_FALSE(picker.isVisible()) << "registered under its name";
    OpenPicker();
    ASSERT_TRUE(picker.isVisible());
    Click(table.form.ImgMin[0]);
    EXPECT_FALSE(picker.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Scales, EmoticonPickerTest,
                         testing::Values(kLargeTableScreen, kSmallTableScreen));

} // namespace
} // namespace corvana::test
