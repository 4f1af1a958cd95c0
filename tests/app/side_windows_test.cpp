// The table's keys and its title strip reach every side window and panel the assembly makes.
#include "support/table_fixture.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr QSize kFramedTableScreen{1280, 1024}; // the layout with the drawn title strip

void Mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(4, 4);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class SideWindowReach : public testing::Test {
protected:
    SideWindowReach() { QApplication::setActiveWindow(&table.form); }

    void PressEsc() {
        table.form.Pic1.setFocus();
        QTest::keyClick(&table.form.Pic1, Qt::Key_Escape);
    }
    bool ExitShown() const {
        const frmExit* window = table.app.exitConfirmation.WindowIfCreated();
        return window && window->isVisible();
    }
    void ClickTitleMinimise() {
        ImageControl& button = table.form.ImgMin[0];
        Mouse(button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        Mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    }
    void PressTitleStrip() {
        Mouse(table.form.LbMove, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }

    TableFixture table{kFramedTableScreen};
};

// Esc with a tournament panel open closes it and goes on: the exit confirmation opens in the
// same key, not over the panel.
TEST_F(SideWindowReach, EscClosesTheOpenTournamentPanel) {
    MatchPanels& panels = table.app.matchPanels;
    for (PictureBox* panel : {&panels.Pic_matchDetail, &panels.Pic_sortDetail}) {
        panel->show();
        PressEsc();
        EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
        EXPECT_TRUE(ExitShown());
        PressEsc();
        EXPECT_FALSE(ExitShown());
    }
}

TEST_F(SideWindowReach, TitleStripMinimiseHidesTheGoodsAndExchangeWindows) {
    FrmGoods& goods = table.app.goods.Window();
    ExchangeFrm& exchange = table.app.exchange.Window();
    goods.show();
    exchange.show();
    ClickTitleMinimise();
    EXPECT_TRUE(table.form.isMinimized());
    EXPECT_FALSE(goods.isVisible());
    EXPECT_FALSE(exchange.isVisible());
}

TEST_F(SideWindowReach, TitleStripDragDoesNotLeaveThePhraseWindowBehind) {
    QTest::mouseClick(&table.form.imgword2, Qt::LeftButton);
    const huifu* phrases = table.app.phraseWindow.WindowIfCreated();
    ASSERT_NE(phrases, nullptr);
    ASSERT_TRUE(phrases->isVisible());
    PressTitleStrip();
    EXPECT_FALSE(phrases->isVisible());
}

} // namespace
} // namespace corvana::test
