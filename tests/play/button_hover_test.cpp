#include "play/button_hover.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "table/table_pictures.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ResourceImage;

// The large table, the mouse moved by real events delivered to whatever lies under the pointer.
class ButtonHover : public testing::Test {
protected:
    void ShowActionButtons() {
        for (int i = 0; i < 6; ++i) {
            table.form.Operation[i].setEnabled(true);
            table.form.Operation[i].show();
        }
    }
    // The calling buttons lie over the play buttons, and buttons 0 and 2 share a place: 2 is
    // moved aside so that both can be reached.
    void ShowCallingButtons() {
        for (int i = 0; i < 6; ++i)
            table.form.Operation[i].hide();
        table.form.Img_3[2].Move(table.form.Img_3[2].Left() + 200, table.form.Img_3[2].Top());
        for (int i = 0; i < 3; ++i)
            table.form.Img_3[i].show();
    }

    void Over(QWidget& control) { test::MoveAt(table.form.Pic1, Centre(control)); }
    QPoint Centre(const QWidget& control) { return test::CentreOf(table.form.Pic1, control); }
    // A point of the bare felt, clear of every control.
    void OverSurface() { test::MoveAt(table.form.Pic1, {300, 250}); }
    void OverBottomBar() {
        ASSERT_EQ(table.form.Pic1.childAt(kBarPoint), &table.form.imgDilan);
        test::MoveAt(table.form.Pic1, kBarPoint);
    }
    // Left of the seat captions, under the prize bar.
    static constexpr QPoint kBarPoint{280, 693};
    QImage Shown(const ImageControl& control) { return test::ImageOf(control.Picture()); }

    test::TableFixture table{test::kLargeTableScreen};
};

// The three rows of buttons with a hover picture; the bottom bar resets the toolbar and the
// action buttons, not the calling buttons.
enum class Row { Action, Calling, Toolbar };

struct HoverCase {
    Row row;
    int index;
    int normal; // resource numbers at the large scale
    int hover;
};

class EachButton : public ButtonHover, public testing::WithParamInterface<HoverCase> {
protected:
    ImageControl& Button(const HoverCase& c) {
        switch (c.row) {
        case Row::Action:
            ShowActionButtons();
            return table.form.Operation[c.index];
        case Row::Calling:
            ShowCallingButtons();
            return table.form.Img_3[c.index];
        case Row::Toolbar:
            break;
        }
        return table.form.AnNiu[c.index];
    }
    const bool& Lit(const HoverCase& c) {
        TableState& t = table.state.table;
        return c.row == Row::Action    ? t.OperationHover[c.index]
               : c.row == Row::Calling ? t.Img3Hover[c.index]
                                       : t.AnNiuHover[c.index];
    }
};

TEST_P(EachButton, LightsUpUntilTheMouseReachesTheSurface) {
    const HoverCase& c = GetParam();
    ImageControl& button = Button(c);
    const bool& lit = Lit(c);
    ASSERT_EQ(table.form.Pic1.childAt(300, 250), nullptr) << "the felt point is covered";
    if (c.row != Row::Calling) {
        Over(button);
        OverBottomBar();
        EXPECT_FALSE(lit) << "the bottom bar resets this row";
        EXPECT_EQ(Shown(button), ResourceImage(c.normal));
    }
    Over(button);
    EXPECT_TRUE(lit);
    EXPECT_EQ(Shown(button), ResourceImage(c.hover));
    OverSurface();
    EXPECT_FALSE(lit);
    EXPECT_EQ(Shown(button), ResourceImage(c.normal));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EachButton,
    testing::Values(HoverCase{Row::Action, 0, 178, 179}, HoverCase{Row::Action, 1, 181, 182},
                    HoverCase{Row::Action, 2, 184, 185}, HoverCase{Row::Action, 3, 187, 188},
                    HoverCase{Row::Action, 4, 189, 190}, HoverCase{Row::Action, 5, 191, 192},
                    HoverCase{Row::Calling, 0, 193, 194}, HoverCase{Row::Calling, 1, 195, 196},
                    HoverCase{Row::Calling, 2, 184, 185}, HoverCase{Row::Toolbar, 0, 150, 151},
                    HoverCase{Row::Toolbar, 1, 152, 153}, HoverCase{Row::Toolbar, 2, 154, 155},
                    HoverCase{Row::Toolbar, 3, 158, 159}, HoverCase{Row::Toolbar, 4, 160, 161},
                    HoverCase{Row::Toolbar, 5, 162, 163}, HoverCase{Row::Toolbar, 6, 164, 165},
                    HoverCase{Row::Toolbar, 7, 166, 167}, HoverCase{Row::Toolbar, 8, 168, 169}));

// The start button looks "start" only before its first click and the first finished hand.
TEST_F(ButtonHover, TheStartButtonLightsUpInTheLookOfTheMoment) {
    struct Case {
        bool firstStart;
        int finishedHands;
        int normal;
        int hover;
    };
    ImageControl& start = table.form.AnNiu[2];
    for (const Case c :
         {Case{true, 0, 154, 155}, Case{false, 0, 156, 157}, Case{true, 1, 156, 157}}) {
        table.state.session.FirstStart = c.firstStart;
        table.state.hand.CurJuNum = c.finishedHands;
        Over(start);
        EXPECT_EQ(Shown(start), ResourceImage(c.hover)) << c.firstStart << c.finishedHands;
        OverSurface();
        EXPECT_EQ(Shown(start), ResourceImage(c.normal)) << c.firstStart << c.finishedHands;
    }
}

// Buttons of the prize bar keep their look in a tag or a flag; the surface puts them back.
TEST_F(ButtonHover, TheSurfacePutsThePrizeBarButtonsBack) {
    MainForm& form = table.form;
    form.ImgJadeExch.setTag(QStringLiteral("1"));
    form.ImgJadeTask.setTag(QStringLiteral("1"));
    LoadGifPicture(form.ImgJadeExch, 561);
    LoadGifPicture(form.ImgJadeTask, 502);
    LoadGifPicture(form.Bank, 458);
    table.state.table.BankHover = true;
    OverBottomBar();
    EXPECT_EQ(form.ImgJadeExch.Tag(), QStringLiteral("1")) << "the bar leaves them";
    OverSurface();
    EXPECT_EQ(form.ImgJadeExch.Tag(), QStringLiteral("0"));
    EXPECT_EQ(Shown(form.ImgJadeExch), ResourceImage(560));
    EXPECT_EQ(form.ImgJadeTask.Tag(), QStringLiteral("0"));
    EXPECT_EQ(Shown(form.ImgJadeTask), ResourceImage(501));
    EXPECT_FALSE(table.state.table.BankHover);
    EXPECT_EQ(Shown(form.Bank), ResourceImage(459));
}

// The buttons of the prize bar's panels and the prize ranking's button, whose features add their
// own resets to the surface, are put back by the surface and not by the bottom bar.
TEST_F(ButtonHover, TheSurfacePutsBackTheButtonsOwnedByThePrizeBar) {
    MainForm& form = table.form;
    const struct {
        ImageControl* button;
        int normal;
    } cases[] = {
        {&form.close_chipinfo, 1107},
        {&table.app.purchasePanel.Img_buy_close_bt, 1107},
        {&form.bt_prizesort, 581},
    };
    for (const auto& c : cases) {
        c.button->setTag(QStringLiteral("1")); // its hover look, as the pointer over it leaves it
        OverBottomBar();
        EXPECT_EQ(c.button->Tag(), QStringLiteral("1")) << "the bottom bar leaves it";
        OverSurface();
        EXPECT_EQ(c.button->Tag(), QStringLiteral("0")) << c.normal;
        EXPECT_EQ(Shown(*c.button), ResourceImage(c.normal));
    }
}

TEST_F(ButtonHover, GoingStraightFromButtonToButtonLeavesBothLitUntilTheBottomBar) {
    ShowActionButtons();
    Over(table.form.Operation[0]);
    Over(table.form.Operation[2]);
    ShowCallingButtons();
    Over(table.form.Img_3[1]);
    EXPECT_TRUE(table.state.table.OperationHover[0]);
    EXPECT_TRUE(table.state.table.OperationHover[2]);
    OverBottomBar();
    EXPECT_FALSE(table.state.table.OperationHover[0]);
    EXPECT_FALSE(table.state.table.OperationHover[2]);
    EXPECT_EQ(Shown(table.form.Operation[2]), ResourceImage(184));
    EXPECT_TRUE(table.state.table.Img3Hover[1]) << "the bottom bar leaves the calling buttons";
    OverSurface();
    EXPECT_FALSE(table.state.table.Img3Hover[1]);
}

// A button that opens a window under the pointer, or any way the pointer leaves the table
// window, would leave the glow on until the pointer crossed the felt or a bar again: the pointer
// leaving the table window puts every button back, as the bare surface does.
TEST_F(ButtonHover, ThePointerLeavingTheTableWindowPutsEveryButtonBack) {
    ShowActionButtons();
    Over(table.form.Operation[1]);
    ImageControl& scoreSheet = table.form.AnNiu[5];
    Over(scoreSheet);
    test::ClickAt(table.form.Pic1, Centre(scoreSheet), Qt::LeftButton);
    ASSERT_TRUE(table.state.table.AnNiuHover[5]);
    std::vector<QString> ran;
    table.ctx.surfaceHoverResets.Add([&] { ran.push_back("surface reset"); });

    // A leave of a control inside the window is no leave of the window.
    QEvent leaveButton(QEvent::Leave);
    QApplication::sendEvent(&scoreSheet, &leaveButton);
    EXPECT_TRUE(table.state.table.AnNiuHover[5]);

    // What the window system sends as the pointer passes onto the sheet that opened over it.
    QEvent leaveWindow(QEvent::Leave);
    QApplication::sendEvent(&table.form, &leaveWindow);
    EXPECT_FALSE(table.state.table.AnNiuHover[5]);
    EXPECT_EQ(Shown(scoreSheet), ResourceImage(162));
    EXPECT_FALSE(table.state.table.OperationHover[1]);
    EXPECT_EQ(Shown(table.form.Operation[1]), ResourceImage(181));
    EXPECT_EQ(ran, std::vector<QString>{"surface reset"});
}

TEST_F(ButtonHover, TheHintButtonInItsDisabledLookKeepsIt) {
    ShowActionButtons();
    ImageControl& hint = table.form.Operation[1];
    LoadGifPicture(hint, 183);
    hint.setTag(QStringLiteral("3"));
    Over(hint);
    EXPECT_FALSE(table.state.table.OperationHover[1]);
    EXPECT_EQ(Shown(hint), ResourceImage(183));
    OverSurface();
    EXPECT_EQ(Shown(hint), ResourceImage(183));
}

TEST_F(ButtonHover, OnlyTheBareSurfaceResetsNotACardOnIt) {
    ShowActionButtons();
    Over(table.form.Operation[0]);
    table.form.cardImage1[0].Move(280, 230);
    table.form.cardImage1[0].show();
    OverSurface();
    EXPECT_TRUE(table.state.table.OperationHover[0]);
}

} // namespace
} // namespace corvana
