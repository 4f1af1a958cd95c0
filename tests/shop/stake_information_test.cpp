// The stake information panel and the hover looks of the stake controls on the assembled client.
#include "shop/stake_fixture.h"
#include "support/pointer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Each test drives the assembled client with pointer events sent to Pic1 at a control's centre, so
// a control is reached only through whatever the surface does with that point, not by calling the
// control.
class StakeInformationTest : public testing::Test {
protected:
    // Both sides are turned into QImage, so the comparison is by pixels rather than by picture
    // object.
    QImage Shown(const ImageControl& control) const { return test::ImageOf(control.Picture()); }
    QImage Gif(quint16 id) const { return test::ImageOf(GetResPicture(id, u"GIF")); }

    QWidget& Surface() { return form.Pic1; }
    // The control's centre is mapped into Pic1's coordinates, so the event lands on the surface
    // while still aiming at the control.
    void MoveOver(const QWidget& control) {
        test::MoveAt(Surface(), test::CentreOf(Surface(), control));
    }
    void ClickOn(const QWidget& control) {
        test::ClickAt(Surface(), test::CentreOf(Surface(), control), Qt::LeftButton);
    }
    // A point of the bar that no control covers.
    void MoveOverBareBar() {
        // (160, 30) in Pic_prize's coordinates is taken as bare bar, and the hover tests rely on
        // it to restore every button's look, so a control moved there would break them.
        test::MoveAt(Surface(), form.Pic_prize.mapTo(&Surface(), QPoint(160, 30)));
    }

    // A panel counts as in front when no visible sibling comes after it in the parent's child
    // list, which is Qt's stacking order; hidden later siblings are skipped because they cannot
    // cover it.
    bool InFront(const QWidget& panel) const {
        const QObjectList& siblings = panel.parentWidget()->children();
        for (qsizetype i = siblings.indexOf(&panel) + 1; i < siblings.size(); ++i) {
            const auto* widget = qobject_cast<const QWidget*>(siblings[i]);
            if (widget && widget->isVisible())
                return false;
        }
        return true;
    }

    // Each test gets a fresh table, so panel visibility and button tags never carry over from one
    // test to the next.
    test::StakeTable table;
    MainForm& form = table.form;
};

TEST_F(StakeInformationTest, TheStakeItemTogglesThePanelInFront) {
    ASSERT_TRUE(form.Pic_chipinfo.isHidden());
    // A visible, raised ranking panel makes the front check meaningful: the stake panel passes
    // only if the click raised it above this sibling.
    form.Pic_prizesort.show();
    form.Pic_prizesort.raise();
    ClickOn(form.Img_yan);
    EXPECT_TRUE(form.Pic_chipinfo.isVisible());
    EXPECT_TRUE(InFront(form.Pic_chipinfo));
    ClickOn(form.Img_yan);
    EXPECT_TRUE(form.Pic_chipinfo.isHidden());
}

TEST_F(StakeInformationTest, TheJackpotShowsThePanelAndTheAreaAroundItHidesIt) {
    // Hovering the jackpot number opens the panel without a click; the later move to (30, 30) in
    // Pic_prize must then hide it.
    MoveOver(form.jc_num);
    EXPECT_TRUE(form.Pic_chipinfo.isVisible());
    // Left of the narrow area, inside the wider one.
    test::MoveAt(Surface(), form.Pic_prize.mapTo(&Surface(), QPoint(30, 30)));
    EXPECT_TRUE(form.Pic_chipinfo.isHidden());
}

TEST_F(StakeInformationTest, TheCloseButtonHidesThePanelWithItsNormalLook) {
    form.Pic_chipinfo.show();
    MoveOver(form.close_chipinfo);
    // Tag "1" goes with the hover picture and "0" with the normal one; the click must reset both
    // together.
    EXPECT_EQ(form.close_chipinfo.Tag(), "1");
    EXPECT_EQ(Shown(form.close_chipinfo), Gif(1108));
    ClickOn(form.close_chipinfo);
    EXPECT_TRUE(form.Pic_chipinfo.isHidden());
    EXPECT_EQ(form.close_chipinfo.Tag(), "0");
    EXPECT_EQ(Shown(form.close_chipinfo), Gif(1107));
}

TEST_F(StakeInformationTest, EscHidesEachPrizeSidePanelAndOtherKeysDoNothing) {
    for (PictureBox* panel : {&form.Pic_chipinfo, &form.Pic_buy, &form.Pic_prizesort}) {
        SCOPED_TRACE(panel == &form.Pic_buy        ? "purchase"
                     : panel == &form.Pic_chipinfo ? "stake"
                                                   : "ranking");
        panel->show();
        // Key_A comes first, so a handler that hides the panel on any key would fail here.
        QTest::keyClick(panel, Qt::Key_A);
        EXPECT_TRUE(panel->isVisible());
        QTest::keyClick(panel, Qt::Key_Escape);
        EXPECT_TRUE(panel->isHidden());
    }
}

// Each button is checked on its own: hovering sets Tag "1" and the hover GIF, and the bare bar
// point sets Tag "0" and the normal GIF. The purchase button belongs to the purchase panel, not to
// the form.
TEST_F(StakeInformationTest, ButtonsTakeTheirHoverLookAndTheBareBarGivesTheNormalOneBack) {
    struct Case {
        ImageControl* button;
        quint16 normal;
        quint16 hover;
    };
    const Case cases[] = {
        {&form.Img_add_bt, 648, 649},
        {&form.Img_reduce_bt, 650, 651},
        {&form.Img_chip_bt, 652, 653},
        {&form.Img_yan, 579, 580},
        {&table.app.purchasePanel.Img_buy_bt, 644, 645},
    };
    for (const Case& c : cases) {
        // Traced by the normal picture id, which differs in every case, so a failure names its
        // button.
        SCOPED_TRACE(c.normal);
        MoveOver(*c.button);
        EXPECT_EQ(c.button->Tag(), "1");
        EXPECT_EQ(Shown(*c.button), Gif(c.hover));
        MoveOverBareBar();
        EXPECT_EQ(c.button->Tag(), "0");
        EXPECT_EQ(Shown(*c.button), Gif(c.normal));
    }
}

TEST_F(StakeInformationTest, ADisabledConfirmButtonKeepsItsLook) {
    table.SetOwned(10);
    form.Txt_chip.setText("3");
    // With 10 owned and "3" in the box, the click disables the confirm button; the hover and the
    // move away afterwards must leave its Tag "2" look, picture 654.
    ClickOn(form.Img_chip_bt);
    ASSERT_FALSE(form.Img_chip_bt.isEnabled());
    MoveOver(form.Img_chip_bt);
    MoveOverBareBar();
    EXPECT_EQ(form.Img_chip_bt.Tag(), "2");
    EXPECT_EQ(Shown(form.Img_chip_bt), Gif(654));
}

TEST_F(StakeInformationTest, TheBarePanelGivesTheCloseButtonItsNormalLookBack) {
    form.Pic_chipinfo.show();
    MoveOver(form.close_chipinfo);
    ASSERT_EQ(Shown(form.close_chipinfo), Gif(1108));
    // (40, 200) in Pic_chipinfo is a point of the panel away from the close button; moving there
    // must restore the normal look, just as the bare bar does for the other buttons.
    test::MoveAt(Surface(), form.Pic_chipinfo.mapTo(&Surface(), QPoint(40, 200)));
    EXPECT_EQ(form.close_chipinfo.Tag(), "0");
    EXPECT_EQ(Shown(form.close_chipinfo), Gif(1107));
}

} // namespace
} // namespace corvana
