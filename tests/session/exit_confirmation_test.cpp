// Leaving from the title strip's close mark or the toolbar's exit button: the confirmation
// window, its pictures and hover pictures, its warning, its cancel, and a confirmed leave that
// tells the server before it closes the connection and hands the screen to the lobby; the
// title strip's minimise and drag with the window open.
#include "controls/pictures/picture_resources.h"
#include "protocol/message_catalogue.h"
#include "protocol/seating_messages.h"
#include "session/session_fixture.h"

#include <QMouseEvent>
#include <QTest>

namespace corvana {
namespace {

using test::WaitUntil;

// Screen size handed to the fixture for every test here.
constexpr QSize kFramedScreen{1280, 1024};

// Left click at the widget's centre, given in the widget's own coordinates.
void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

// Builds one mouse event at the local point and its global point from mapToGlobal, and delivers it
// at once with sendEvent, so the handler has run before this returns. The button is the one that
// changed; held is the set down after the event, so a press holds its button and a release holds
// none.
void Mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A move with no button down, which the hover tests rely on.
void MoveOver(QWidget& widget, QPointF at) {
    Mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// Compares the shown picture with the resource picture as images, so only their pixels and format
// decide the result.
bool Shows(const ImageControl& control, quint16 gif) {
    return control.Picture().toImage() == GetResPicture(gif, u"GIF").toImage();
}

class ExitTest : public test::SessionFixture {
protected:
    ExitTest() : SessionFixture(kFramedScreen) {}

    // Null until the close mark or exit button creates the window, and null again once cancel or a
    // confirmed leave destroys it.
    frmExit* Window() { return app.exitConfirmation.WindowIfCreated(); }
    void ClickCloseMark() { Click(form.ImgClose[0]); }
    // Throws instead of using ASSERT because the gtest ASSERT macros only work in functions that
    // return void; the throw still fails the test.
    frmExit& OpenWindow() {
        ClickCloseMark();
        if (!Window())
            throw std::logic_error("the close mark opened no confirmation");
        return *Window();
    }

    // Uses the table's frame geometry, title strip included; the division rounds down, so a 320
    // wide window over a 1280 wide frame at left 0 sits at x 480.
    void ExpectCentredOverTheTable(const frmExit& window) {
        const QRect main = form.frameGeometry();
        EXPECT_EQ(window.pos(), QPoint(main.left() + (main.width() - window.width()) / 2,
                                       main.top() + (main.height() - window.height()) / 2));
    }

    // The start countdown on its first picture.
    void RunCountdown() {
        // All three parts of the countdown are set, so the confirm test can check that the leave
        // undoes each one.
        state.table.StartAnimRunning = true;
        form.Picture_ani[0].show();
        form.Timer_ani.setEnabled(true);
    }
};

struct WarningCase {
    const char* label;
    bool startAnimRunning;
    bool gameRunning;
    bool toolbar; // opened by the toolbar's exit button instead of the close mark
    // Names which of Image1 to Image3 must be visible; the other two must be hidden.
    const char* shown;
};

class ExitWarning : public ExitTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(ExitWarning, OpensCentredWithTheWarningOfTheMomentAndTheSecondPressHidesIt) {
    const WarningCase& c = GetParam();
    state.table.StartAnimRunning = c.startAnimRunning;
    state.hand.GameRunning = c.gameRunning;
    // The cast gives both branches of the conditional the same type.
    QWidget& opener = c.toolbar ? static_cast<QWidget&>(form.AnNiu[8]) : form.ImgClose[0];
    Click(opener);
    frmExit* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ExpectCentredOverTheTable(*window);
    const std::pair<const char*, ImageControl*> warnings[] = {
        {"Image1", &window->Image1}, {"Image2", &window->Image2}, {"Image3", &window->Image3}};
    for (const auto& [name, picture] : warnings)
        EXPECT_EQ(picture->isVisible(), std::string(name) == c.shown) << name;

    // A second press of the same opener hides the window rather than opening it again.
    Click(opener);
    EXPECT_EQ(Window(), window); // hidden, not destroyed
    EXPECT_FALSE(window->isVisible());
}

// The countdown flag picks Image3 whatever the hand flag holds, even with gameRunning false; the
// hand flag alone picks Image2 and neither picks Image1.
INSTANTIATE_TEST_SUITE_P(
    Exit, ExitWarning,
    testing::Values(WarningCase{"BetweenHands", false, false, false, "Image1"},
                    WarningCase{"InAHand", false, true, false, "Image2"},
                    WarningCase{"DuringTheStartCountdown", true, true, false, "Image3"},
                    WarningCase{"ToolbarDuringTheStartCountdown", true, false, true, "Image3"},
                    WarningCase{"ToolbarInAHand", false, true, true, "Image2"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExitTest, TheWindowIsLaidOutWithItsPicturesAndTheCancelButtonMirrorsTheConfirm) {
    frmExit& window = OpenWindow();
    EXPECT_EQ(window.size(), QSize(320, 182));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("退出"));
    EXPECT_TRUE(window.HasBackground());
    EXPECT_EQ(window.pbCloseMe.geometry(), QRect(56, 112, 67, 27));
    // The cancel button is the confirm's rectangle mirrored across the window's width: 320 - 56 -
    // 67 = 197.
    EXPECT_EQ(window.pbCancel.geometry(), QRect(320 - 56 - 67, 112, 67, 27));
    EXPECT_TRUE(Shows(window.pbCloseMe, 1125));
    EXPECT_TRUE(Shows(window.pbCancel, 1127));
    // The hover state lives in the confirm button's tag and starts at "0".
    EXPECT_EQ(window.pbCloseMe.Tag(), QStringLiteral("0"));
    const std::pair<ImageControl*, QRect> warnings[] = {{&window.Image3, {24, 40, 281, 70}},
                                                        {&window.Image2, {16, 40, 286, 44}},
                                                        {&window.Image1, {64, 48, 195, 36}}};
    for (const auto& [picture, place] : warnings) {
        EXPECT_EQ(picture->geometry(), place);
        EXPECT_FALSE(picture->Picture().isNull());
    }
    for (ImageControl* button : {&window.pbCloseMe, &window.pbCancel})
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
}

// One move after another, each followed by the pictures and the pair's hover state it leaves.
TEST_F(ExitTest, TheButtonsShowTheirHoverPicturesUntilTheMouseMovesOverTheWindow) {
    frmExit& window = OpenWindow();
    struct Step {
        QWidget* over;
        quint16 confirm;
        quint16 cancel;
        const char* tag;
    };
    // Steps run in order and each depends on the state the one before left: over either button the
    // tag is "1", over the bare window both buttons go back to their normal pictures and the tag
    // to "0".
    const Step steps[] = {
        {&window.pbCloseMe, 1126, 1127, "1"},
        {&window.pbCancel, 1126, 1127, "1"}, // one hover at a time: the state is already "1"
        {&window, 1125, 1127, "0"},
        {&window.pbCancel, 1125, 1128, "1"},
        {&window.pbCloseMe, 1125, 1128, "1"},
        {&window, 1125, 1127, "0"},
        {&window, 1125, 1127, "0"},
    };
    // The step index labels any failure with the step that caused it.
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(n++);
        // The point is in the covered widget's own coordinates, inside each button and near the
        // window's corner.
        MoveOver(*step.over, {5, 5});
        EXPECT_TRUE(Shows(window.pbCloseMe, step.confirm));
        EXPECT_TRUE(Shows(window.pbCancel, step.cancel));
        EXPECT_EQ(window.pbCloseMe.Tag(), QString::fromLatin1(step.tag));
    }
}

TEST_F(ExitTest, OverTheAdvertPaneTheWindowHasNoBackgroundUntilItIsLoadedAgain) {
    state.seating.AdvertShown = true;
    frmExit& shown = OpenWindow();
    EXPECT_FALSE(shown.HasBackground());
    state.seating.AdvertShown = false;
    ClickCloseMark();
    // Hiding and showing reuses the same window, so the background decision made at creation
    // stays.
    ClickCloseMark(); // hidden and shown again: the same load
    EXPECT_FALSE(Window()->HasBackground());
    Click(Window()->pbCancel);
    // Cancel destroyed the window, so this opens a new one that reads the advert flag again.
    EXPECT_TRUE(OpenWindow().HasBackground());
}

TEST_F(ExitTest, CancelDestroysTheWindowAndTheClientStaysSeated) {
    SitDown();
    QPointer<frmExit> window = &OpenWindow();
    Click(window->pbCancel);
    EXPECT_EQ(Window(), nullptr);
    // A predicate that never holds just runs events for 50 ms, which lets the deferred deletion
    // reach the QPointer.
    WaitUntil([] { return false; }, 50);
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(server.Received().empty());
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_FALSE(form.isMinimized());
}

// The server's own record of the leave: the leave message, then the close, and nothing after;
// the pump takes the close for no lost connection, so no reconnection follows.
TEST_F(ExitTest, ConfirmTellsTheServerBeforeItClosesAndHandsTheScreenToTheLobby) {
    SitDown();
    QStringList log;
    QObject::connect(&server, &test::TableServer::PacketArrived, [&](const GamePacket& packet) {
        // Each packet the server gets is logged as the leave of seat 4 or as something else, so
        // the final log shows order and count together.
        log << (packet == BuildLeavePacket(4) ? QStringLiteral("leave of seat 4")
                                              : QStringLiteral("other packet"));
    });
    QObject::connect(&server, &test::TableServer::ClientClosed,
                     [&] { log << QStringLiteral("closed"); });
    RunCountdown();
    ExchangeFrm& exchange = app.exchange.Window(); // the prize exchange, open beside the table
    exchange.show();
    frmExit& window = OpenWindow();
    const qint64 start = clock.NowMs();
    Click(window.pbCloseMe);
    // The clock is read across the click because the confirm's pause runs inside its handler.
    EXPECT_GE(clock.NowMs() - start, 400) << "the pause after the leave message";

    EXPECT_FALSE(exchange.isVisible());
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(state.match.LeavingTable);
    EXPECT_FALSE(state.session.TablePrepared);
    EXPECT_FALSE(state.session.LoggedIn);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(lobbies.Logged(QStringLiteral("restore")), 1);
    EXPECT_FALSE(state.table.StartAnimRunning);
    EXPECT_FALSE(form.Picture_ani[0].isVisible());
    EXPECT_FALSE(form.Timer_ani.Enabled());

    form.TimerBong.setEnabled(true); // the pump ticks on, as after any leave
    // Three reconnect attempt periods' worth of pump ticks, enough for any reconnection to start
    // before the server's connection count is checked.
    Tick(frmReconnect::kAttemptMs / Pump::kTickMs * 3);
    ASSERT_TRUE(WaitUntil([&] { return log.size() >= 2; }));
    SettleLobby();
    EXPECT_EQ(log, QStringList({QStringLiteral("leave of seat 4"), QStringLiteral("closed")}));
    EXPECT_EQ(server.Connections(), 1) << "no reconnection";
}

// The pauses run events: a click on either button inside them does nothing.
TEST_F(ExitTest, BothButtonsAreDisabledFromTheStartOfAConfirm) {
    SitDown();
    QPointer<frmExit> window = &OpenWindow();
    bool disabled = false;
    // The hook runs at the first wait inside the confirm click below, while that click's handler
    // is still running.
    waits.DuringNextWait([&] {
        ASSERT_NE(window, nullptr);
        disabled = !window->pbCloseMe.isEnabled() && !window->pbCancel.isEnabled();
        Click(window->pbCloseMe);
        Click(window->pbCancel);
    });
    Click(window->pbCloseMe);
    EXPECT_TRUE(disabled);
    ASSERT_TRUE(WaitUntil([&] { return !server.Received().empty(); }));
    SettleLobby();
    // Exactly one packet: the click made inside the wait sent no second leave.
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(lobbies.Logged(QStringLiteral("restore")), 1);
}

TEST_F(ExitTest, ConfirmWithTheConnectionAlreadyClosedSendsNothingAndLeavesTheSameWay) {
    const qint64 start = clock.NowMs();
    // No SitDown here, so there is no connection; the confirm still pauses and ends the same way.
    Click(OpenWindow().pbCloseMe);
    EXPECT_GE(clock.NowMs() - start, 400);
    // Runs events so any late connection attempt would show in the server's count.
    WaitUntil([] { return false; }, 50);
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(lobbies.Logged(QStringLiteral("restore")), 1);
}

TEST_F(ExitTest, ConfirmWithTheLobbyGoneEndsTheProgram) {
    SitDown();
    ExpectClickEndsTheProgramWithTheLobbyGone(OpenWindow().pbCloseMe);
}

TEST_F(ExitTest, MinimisingFromTheTitleStripHidesTheOpenWindow) {
    ClickCloseMark();
    Click(form.ImgMin[0]);
    // Minimising hides the window without destroying it.
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(form.isMinimized());
}

TEST_F(ExitTest, ADragByTheCaptionCentresTheOpenWindowAgain) {
    ClickCloseMark();
    const QPoint start = form.pos();
    // Press, drag by (60, 35) and release on the caption strip, each delivered at once.
    Mouse(form.LbMove, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Mouse(form.LbMove, QEvent::MouseMove, {160, 45}, Qt::NoButton, Qt::LeftButton);
    Mouse(form.LbMove, QEvent::MouseButtonRelease, {160, 45}, Qt::LeftButton, Qt::NoButton);
    // Asserted first because the centring check below is only meaningful once the table has moved.
    ASSERT_EQ(form.pos(), start + QPoint(60, 35));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    ExpectCentredOverTheTable(*Window());
}

} // namespace
} // namespace corvana
