#include "play/button_hover.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "table/table_pictures.h"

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
    static constexpr QPoint kBarPoint{600, 680};
    QImage Shown(const ImageControl& control) { return test::ImageOf(control.Picture()); }

    test::TableFixture table{test::kLargeTableScreen};
};

struct HoverCase {
    bool calling; // a calling button, else an action button
    int index;
    int normal; // resource numbers at the large scale
    int hover;
};

class EachButton : public ButtonHover, public testing::WithParamInterface<HoverCase> {};

TEST_P(EachButton, LightsUpUntilTheMouseReachesTheSurface) {
    const HoverCase& c = GetParam();
    if (c.calling)
        ShowCallingButtons();
    else
        ShowActionButtons();
    ImageControl& button = c.calling ? table.form.Img_3[c.index] : table.form.Operation[c.index];
    const bool& lit = c.calling ? table.state.table.Img3Hover[c.index]
                                : table.state.table.OperationHover[c.index];
    ASSERT_EQ(table.form.Pic1.childAt(300, 250), nullptr) << "the felt point is covered";
    Over(button);
    EXPECT_TRUE(lit);
    EXPECT_EQ(Shown(button), ResourceImage(c.hover));
    OverSurface();
    EXPECT_FALSE(lit);
    EXPECT_EQ(Shown(button), ResourceImage(c.normal));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EachButton,
    testing::Values(HoverCase{false, 0, 178, 179}, HoverCase{false, 1, 181, 182},
                    HoverCase{false, 2, 184, 185}, HoverCase{false, 3, 187, 188},
                    HoverCase{false, 4, 189, 190}, HoverCase{false, 5, 191, 192},
                    HoverCase{true, 0, 193, 194}, HoverCase{true, 1, 195, 196},
                    HoverCase{true, 2, 184, 185}));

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
