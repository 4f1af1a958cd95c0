// The stake controls on the prize bar of the assembled client: the box's rule, plus and minus,
// the confirmation, the goods messages' stake steps and the owned count on the bar.
#include "shop/stake_fixture.h"
#include "support/pointer.h"
#include "support/table_server/server_packets.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::Purchase;
using test::ServerPacket;

// A room value of two units puts the own player in room 2 in every test here.
constexpr double kRoom2 = 65536 * 2;

class StakeBoxTest : public testing::Test {
protected:
    // Pictures are compared as images, so a button's shown state is checked against the GIF
    // resource by content.
    QImage Shown(const ImageControl& control) const { return test::ImageOf(control.Picture()); }
    QImage Gif(quint16 id) const { return test::ImageOf(GetResPicture(id, u"GIF")); }

    // Clicks go to Pic1 at the centre of the button, since the image controls receive clicks
    // through that container.
    void Click(ImageControl& button) {
        test::ClickAt(table.form.Pic1, test::CentreOf(table.form.Pic1, button), Qt::LeftButton);
    }

    test::StakeTable table;
    MainForm& form = table.form;
};

// Setting the text runs the rule at once. Digits are read up to the first other character, "-3"
// gives 1 and a lone minus gives 0. The box is then held to the lower of the room limit and the
// owned count. The purchase page opens whenever the owned count is what holds the box, even when
// nothing is owned.
TEST_F(StakeBoxTest, TheRuleHoldsTheBoxToAWholeStakeWithinTheRoomLimitAndTheOwnedCount) {
    struct Case {
        const char* what;
        qint32 owned;
        std::vector<RoomChip> rows; // the own room is 2
        QString pasted;
        QString box;
        bool purchaseOpens;
    };
    // A table without rows gives the open limit 99. none has a row only for room 1, so room 2 gets
    // 0, and three gives room 2 a limit of 3.
    const std::vector<RoomChip> open;                // limit 99
    const std::vector<RoomChip> none{{}, {"1", 99}}; // limit 0
    const std::vector<RoomChip> three{{}, {"2", 3}};
    const Case cases[] = {
        {"digits then letters", 50, open, "12abc", "12", false},
        {"negative", 50, open, "-3", "1", false},
        {"a lone minus", 50, open, "-", "0", false},
        {"blanks around", 50, open, " 8 ", "8", false},
        {"a fraction", 50, open, "2.7", "2", false},
        {"above the limit", 500, open, "120", "99", false},
        {"above the limit and the owned count", 50, open, "120", "50", true},
        {"equal to the owned count", 50, open, "50", "50", true},
        {"an exponent is no decimal", 50, open, "1e3", "1", false},
        {"far beyond 64 bits", 50, open, "99999999999999999999999999", "50", true},
        {"nothing owned", 0, open, "4", "0", true},
        {"no limit for the room", 50, none, "5", "0", false},
        {"the room's limit", 50, three, "7", "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is emptied first so that each case's text is a real change and runs the rule.
        form.Txt_chip.clear();
        table.SetOwned(c.owned);
        table.SetRoom(kRoom2, c.rows);
        table.purchaseOpened = 0;
        form.Txt_chip.setText(c.pasted);
        EXPECT_EQ(table.Box(), c.box);
        EXPECT_EQ(table.purchaseOpened > 0, c.purchaseOpens);
    }
    // The rule only edits the box, and a stake is declared only through the confirm button.
    EXPECT_TRUE(table.Purchases().empty()) << "the box alone sends nothing";
}

// A lone minus leaves 0, and the digit typed after it leaves 7 in the box rather than 07.
TEST_F(StakeBoxTest, ALoneMinusTypedIntoTheEmptyBoxLeavesZero) {
    table.SetOwned(50);
    form.Txt_chip.clear();
    QTest::keyClick(&form.Txt_chip, Qt::Key_Minus);
    EXPECT_EQ(table.Box(), "0");
    QTest::keyClicks(&form.Txt_chip, "7");
    EXPECT_EQ(table.Box(), "7") << "typing on after the zero";
}

// Plus stops at the lower of the room limit and the owned count, and minus never goes below 1. An
// empty box steps up to 1. With 6 owned, "+-" goes from 5 to 6 and back to 5.
TEST_F(StakeBoxTest, PlusAndMinusStepTheStakeWithinItsLimits) {
    struct Case {
        const char* what;
        qint32 owned;
        std::vector<RoomChip> rows;
        QString start;
        const char* steps; // + and -
        QString box;
    };
    const std::vector<RoomChip> open;
    const Case cases[] = {
        {"up twice", 50, open, "3", "++", "5"},
        {"down twice", 50, open, "5", "--", "3"},
        {"never below 1", 50, open, "2", "---", "1"},
        {"from an empty box", 50, open, "", "+", "1"},
        {"held at the room limit", 50, {{}, {"2", 4}}, "3", "+++", "4"},
        {"held at the owned count", 6, open, "5", "++", "6"},
        {"down from the owned count", 6, open, "5", "+-", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.SetOwned(c.owned);
        table.SetRoom(kRoom2, c.rows);
        form.Txt_chip.setText(c.start);
        for (const char* step = c.steps; *step; ++step)
            Click(*step == '+' ? form.Img_add_bt : form.Img_reduce_bt);
        EXPECT_EQ(table.Box(), c.box);
    }
    EXPECT_TRUE(table.Purchases().empty());
}

// Confirming 7 with 10 owned declares {3, 3, 7} and disables the button, setting its tag to 2 and
// its picture to 654. The stake is saved as entry 3, after the two entries written beforehand,
// under the user's name.
TEST_F(StakeBoxTest, ConfirmingSendsDisablesAndSavesTheStake) {
    table.WriteStakes("2", {{"西风", "9"}, {"南风", "4"}});
    table.SetOwned(10);
    form.Txt_chip.setText("7");
    Click(form.Img_chip_bt);
    EXPECT_EQ(table.Purchases(), (std::vector<Purchase>{{3, 3, 7}}));
    EXPECT_FALSE(form.Img_chip_bt.isEnabled());
    EXPECT_EQ(form.Img_chip_bt.Tag(), "2");
    EXPECT_EQ(Shown(form.Img_chip_bt), Gif(654));
    EXPECT_EQ(table.StakeKey("num"), "3");
    EXPECT_EQ(table.StakeKey("username3"), test::StakeTable::kUser);
    EXPECT_EQ(table.StakeKey("chip3"), "7");

    // Plus and minus still work, and the disabled confirm button takes no click: nothing is
    // declared until the stake is applied again.
    Click(form.Img_add_bt);
    Click(form.Img_add_bt);
    Click(form.Img_chip_bt);
    // The plus clicks moved the box from 7 to 9, while the saved chip3 still holds the confirmed
    // 7.
    EXPECT_EQ(table.Box(), "9");
    EXPECT_TRUE(table.Purchases().empty());
    EXPECT_EQ(table.StakeKey("chip3"), "7");
}

// Each case fills the box while 10 are owned and the limit is open, then lowers the count or the
// limit behind it. Confirming checks both again: nothing is sent, the button stays enabled and no
// stake file is written.
TEST_F(StakeBoxTest, AStakeOutsideItsLimitsIsNotConfirmed) {
    struct Case {
        const char* what;
        QString box;
        qint32 ownedAfter; // the owned count changed behind the box
        std::vector<RoomChip> rows;
    };
    const Case cases[] = {
        {"empty box", "", 10, {}},
        {"zero", "0", 10, {}},
        {"more than owned now", "7", 5, {}},
        {"above the room limit now", "7", 10, {{}, {"2", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The open room and the 10 owned are set before the text so that the rule lets 7 stand in
        // the box.
        table.SetRoom(kRoom2, {});
        table.SetOwned(10);
        form.Txt_chip.setText(c.box);
        table.SetOwned(c.ownedAfter);
        table.SetRoom(kRoom2, c.rows);
        Click(form.Img_chip_bt);
        EXPECT_TRUE(table.Purchases().empty());
        EXPECT_TRUE(form.Img_chip_bt.isEnabled());
        EXPECT_FALSE(QFile::exists(table.StakeFile()));
    }
}

TEST_F(StakeBoxTest, TheGoodsListShowsTheOwnedCountAndAppliesTheSavedStake) {
    table.WriteStakes("1", {{test::StakeTable::kUser, "4"}});
    // The list gives 12 of goods 3, and the owned label shows 12. The saved stake of 4 is then put
    // in the box and declared.
    table.Receive(ServerPacket(MSG_GOODS_LIST).Set("n", 1).Set("id", 0, 3).Set("count", 0, 12));
    EXPECT_EQ(form.Lb_mysmoke.Caption(), "12");
    EXPECT_EQ(table.Box(), "4");
    EXPECT_EQ(table.Purchases(), (std::vector<Purchase>{{3, 3, 4}}));

    // An empty list shows 0 owned and sets the box to 0, declaring nothing.
    table.Receive(ServerPacket(MSG_GOODS_LIST));
    EXPECT_EQ(form.Lb_mysmoke.Caption(), "0");
    EXPECT_EQ(table.Box(), "0");
    EXPECT_TRUE(table.Purchases().empty());
}

// When the stake goods change, the box is reset to the saved 4 and declared if it lies above the
// new count, or if the count grew and the box is off 4. A box that still fits a smaller count is
// left as it is. SkipStakeResend is set whenever the count falls, and the label always shows the
// new count.
TEST_F(StakeBoxTest, AnUpdateOfTheStakeGoodsAppliesTheStakeAgainWhenTheBoxNoLongerFits) {
    struct Case {
        const char* what;
        qint32 before;
        QString box;
        qint32 after;
        QString expectedBox;
        std::vector<Purchase> declared;
        bool skipNextResend;
    };
    // The saved stake is 4.
    const Case cases[] = {
        {"fewer, box above them", 10, "8", 5, "4", {{3, 3, 4}}, true},
        {"fewer, box within them", 10, "4", 6, "4", {}, true},
        {"more, box off the saved stake", 3, "2", 20, "4", {{3, 3, 4}}, false},
        {"more, box on the saved stake", 5, "4", 20, "4", {}, false},
        {"unchanged", 10, "2", 10, "2", {}, false},
        {"all gone", 10, "4", 0, "0", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.WriteStakes("1", {{test::StakeTable::kUser, "4"}});
        table.SetOwned(c.before);
        form.Txt_chip.setText(c.box);
        table.state.shop.SkipStakeResend = false;
        // The result is dropped so that declarations from setting up the case do not count in the
        // check after the update.
        table.Purchases();
        table.Receive(ServerPacket(MSG_GOODS_UPDATE).Set("id", 3).Set("count", c.after));
        EXPECT_EQ(table.Box(), c.expectedBox);
        EXPECT_EQ(table.Purchases(), c.declared);
        EXPECT_EQ(table.state.shop.SkipStakeResend, c.skipNextResend);
        EXPECT_EQ(form.Lb_mysmoke.Caption(), QString::number(c.after));
    }
}

// Goods 7 are not the stake goods, so the box, the label and the declarations are left untouched.
TEST_F(StakeBoxTest, AnUpdateOfOtherGoodsLeavesTheStakeAndTheOwnedCount) {
    table.SetOwned(10);
    form.Txt_chip.setText("8");
    form.Lb_mysmoke.setCaption("10");
    table.Receive(ServerPacket(MSG_GOODS_UPDATE).Set("id", 7).Set("count", 1));
    EXPECT_EQ(table.Box(), "8");
    EXPECT_EQ(form.Lb_mysmoke.Caption(), "10");
    EXPECT_TRUE(table.Purchases().empty());
}

// initPrizeUI empties the box and the label, and re-enables the confirm button that the click
// disabled. It also sets each button's tag back to 0 with pictures 648, 650 and 652, and sets
// RoomChipMax to 0.
TEST_F(StakeBoxTest, TheLeaveEmptiesTheBoxAndTheOwnedCountAndResetsTheButtons) {
    table.SetOwned(10);
    form.Txt_chip.setText("7");
    Click(form.Img_chip_bt);
    form.Lb_mysmoke.setCaption("10");
    form.Img_add_bt.setTag("1");
    table.state.prize.RoomChipMax = 40;
    initPrizeUI(form, table.state);
    EXPECT_EQ(table.Box(), "");
    EXPECT_EQ(form.Lb_mysmoke.Caption(), "");
    EXPECT_TRUE(form.Img_chip_bt.isEnabled());
    for (auto [button, picture] :
         {std::pair{&form.Img_add_bt, 648}, std::pair{&form.Img_reduce_bt, 650},
          std::pair{&form.Img_chip_bt, 652}}) {
        EXPECT_EQ(button->Tag(), "0");
        EXPECT_EQ(Shown(*button), Gif(static_cast<quint16>(picture)));
    }
    EXPECT_EQ(table.state.prize.RoomChipMax, 0);
}

} // namespace
} // namespace corvana
