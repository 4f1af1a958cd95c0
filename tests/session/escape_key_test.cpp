// Esc on the table closes one open panel a key and, with none open, the exit confirmation opens
// or closes; Alt then C keeps working around it; a click on a card leaves the keys with the
// table.
#include "support/table_fixture.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

constexpr SideWindowId Pic_matchDetail = SideWindowId::Pic_matchDetail;
constexpr SideWindowId Pic_sortDetail = SideWindowId::Pic_sortDetail;
constexpr SideWindowId Pic_buy = SideWindowId::Pic_buy;
constexpr SideWindowId Pic_chipinfo = SideWindowId::Pic_chipinfo;
constexpr SideWindowId Pic_prizesort = SideWindowId::Pic_prizesort;

class EscapeKey : public testing::Test {
protected:
    EscapeKey() {
        panels_ = {&table.app.matchPanels.Pic_matchDetail, &table.app.matchPanels.Pic_sortDetail,
                   &table.form.Pic_buy, &table.form.Pic_chipinfo, &table.form.Pic_prizesort};
        for (QWidget* panel : panels_)
            panel->hide();
        QApplication::setActiveWindow(&table.form);
        table.form.Pic1.setFocus();
    }

    void Open(std::initializer_list<SideWindowId> ids) {
        for (SideWindowId id : ids)
            panels_[Index(id)]->show();
    }
    std::vector<SideWindowId> OpenPanels() const {
        std::vector<SideWindowId> open;
        for (SideWindowId id : kPanels)
            if (panels_[Index(id)]->isVisible())
                open.push_back(id);
        return open;
    }
    bool ExitShown() const {
        const frmExit* window = table.app.exitConfirmation.WindowIfCreated();
        return window && window->isVisible();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        ASSERT_EQ(QApplication::focusWidget(), &table.form.Pic1);
        QTest::keyClick(&table.form.Pic1, key, modifiers);
    }

    static size_t Index(SideWindowId id) {
        return static_cast<size_t>(id) - static_cast<size_t>(Pic_matchDetail);
    }
    static constexpr SideWindowId kPanels[] = {Pic_matchDetail, Pic_sortDetail, Pic_buy,
                                               Pic_chipinfo, Pic_prizesort};

    test::TableFixture table{test::kLargeTableScreen};
    std::array<QWidget*, std::size(kPanels)> panels_{};
};

TEST_F(EscapeKey, ClosesOnePanelAKeyThenOpensAndClosesTheExitConfirmation) {
    Open({Pic_buy, Pic_chipinfo});
    Press(Qt::Key_Escape);
    EXPECT_EQ(OpenPanels(), std::vector<SideWindowId>{Pic_chipinfo});
    EXPECT_FALSE(ExitShown());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_FALSE(ExitShown());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(ExitShown());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(ExitShown());
}

TEST_F(EscapeKey, TheTournamentPanelsCloseAndTheKeyGoesOn) {
    Open({Pic_matchDetail, Pic_sortDetail, Pic_prizesort});
    Press(Qt::Key_Escape);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_FALSE(ExitShown()) << "the prize ranking took the key";

    Open({Pic_matchDetail});
    Press(Qt::Key_Escape);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_TRUE(ExitShown()) << "the list closes and the confirmation opens in one key";
}

TEST_F(EscapeKey, TheConfirmationShowsTheWarningOfTheMoment) {
    table.state.hand.GameRunning = true;
    Press(Qt::Key_Escape);
    const frmExit* window = table.app.exitConfirmation.WindowIfCreated();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Image2.isVisible());
    EXPECT_FALSE(window->Image1.isVisible());
    EXPECT_FALSE(window->Image3.isVisible());
}

TEST_F(EscapeKey, LeavesTheAltThenCDetectorAsItWas) {
    Talk& talk = table.app.talk;
    Press(Qt::Key_Alt, Qt::AltModifier);
    Press(Qt::Key_Escape);
    Press(Qt::Key_C);
    EXPECT_TRUE(talk.isVisible());
}

TEST_F(EscapeKey, AClickOnACardLeavesTheKeysWithTheTable) {
    ImageControl& card = table.form.cardImage0[0];
    card.show();
    table.form.Chat.setFocus();
    QTest::mouseClick(&card, Qt::LeftButton, {}, card.rect().center());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(ExitShown());
}

} // namespace
} // namespace corvana
