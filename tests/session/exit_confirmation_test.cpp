// Leaving from the title strip's close mark or the toolbar's exit button: the confirmation
// window and its warning, its cancel, and a confirmed leave that tells the server, closes the
// connection and hands the screen to the lobby; the title strip's minimise and drag with the
// window open.
#include "protocol/message_catalogue.h"
#include "protocol/seating_messages.h"
#include "session/session_fixture.h"

#include <QMouseEvent>
#include <QTest>

namespace corvana {
namespace {

using test::WaitUntil;

constexpr QSize kFramedScreen{1280, 1024};

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

void Mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class ExitTest : public test::SessionFixture {
protected:
    ExitTest() : SessionFixture(kFramedScreen) {}

    frmExit* Window() { return app.exitConfirmation.WindowIfCreated(); }
    void ClickCloseMark() { Click(form.ImgClose[0]); }

    void ExpectCentredOverTheTable(const frmExit& window) {
        const QRect main = form.frameGeometry();
        EXPECT_EQ(window.pos(), QPoint(main.left() + (main.width() - window.width()) / 2,
                                       main.top() + (main.height() - window.height()) / 2));
    }
};

struct WarningCase {
    const char* label;
    bool startAnimRunning;
    bool gameRunning;
    bool toolbar; // opened by the toolbar's exit button instead of the close mark
    const char* shown;
};

class ExitWarning : public ExitTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(ExitWarning, OpensCentredWithTheWarningOfTheMomentAndTheSecondPressHidesIt) {
    const WarningCase& c = GetParam();
    state.table.StartAnimRunning = c.startAnimRunning;
    state.hand.GameRunning = c.gameRunning;
    QWidget& opener = c.toolbar ? static_cast<QWidget&>(form.AnNiu[8]) : form.ImgClose[0];
    Click(opener);
    frmExit* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ExpectCentredOverTheTable(*window);
    const std::pair<const char*, KitLabel*> warnings[] = {
        {"Image1", &window->Image1}, {"Image2", &window->Image2}, {"Image3", &window->Image3}};
    for (const auto& [name, label] : warnings)
        EXPECT_EQ(label->isVisible(), std::string(name) == c.shown) << name;

    Click(opener);
    EXPECT_EQ(Window(), window); // hidden, not destroyed
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Exit, ExitWarning,
    testing::Values(WarningCase{"BetweenHands", false, false, false, "Image1"},
                    WarningCase{"InAHand", false, true, false, "Image2"},
                    WarningCase{"DuringTheStartCountdown", true, true, false, "Image3"},
                    WarningCase{"ToolbarDuringTheStartCountdown", true, false, true, "Image3"},
                    WarningCase{"ToolbarInAHand", false, true, true, "Image2"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExitTest, CancelDestroysTheWindowAndTheClientStaysSeated) {
    SitDown();
    ClickCloseMark();
    ASSERT_NE(Window(), nullptr);
    Click(Window()->pbCancel);
    EXPECT_EQ(Window(), nullptr);
    WaitUntil([] { return false; }, 50);
    EXPECT_TRUE(server.Received().empty());
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_FALSE(form.isMinimized());
}

TEST_F(ExitTest, ConfirmTellsTheServerClosesAndHandsTheScreenToTheLobby) {
    SitDown();
    state.table.StartAnimRunning = true;
    form.Picture_ani[0].show();
    form.Timer_ani.setEnabled(true);
    ClickCloseMark();
    ASSERT_NE(Window(), nullptr);
    Click(Window()->pbCloseMe);

    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 1; }));
    EXPECT_EQ(server.Received().front(), BuildLeavePacket(4));
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(state.session.LinkCheck); // the close is no lost connection
    EXPECT_FALSE(state.session.LoggedIn);
    EXPECT_TRUE(state.match.LeavingTable);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(lobbies.lobby.WaitForLine(QStringLiteral("restore")));
    EXPECT_FALSE(state.table.StartAnimRunning);
    EXPECT_FALSE(form.Picture_ani[0].isVisible());
    EXPECT_FALSE(form.Timer_ani.Enabled());
}

TEST_F(ExitTest, MinimisingFromTheTitleStripHidesTheOpenWindow) {
    ClickCloseMark();
    Click(form.ImgMin[0]);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(form.isMinimized());
}

TEST_F(ExitTest, ADragByTheCaptionCentresTheOpenWindowAgain) {
    ClickCloseMark();
    const QPoint start = form.pos();
    Mouse(form.LbMove, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Mouse(form.LbMove, QEvent::MouseMove, {160, 45}, Qt::NoButton, Qt::LeftButton);
    Mouse(form.LbMove, QEvent::MouseButtonRelease, {160, 45}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(form.pos(), start + QPoint(60, 35));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    ExpectCentredOverTheTable(*Window());
}

} // namespace
} // namespace corvana
