// The notice window and its two ways on, after each thing that puts it up: back to the lobby at
// once (the session reset as it stands, no leave message), or staying to look at the table.
#include "protocol/message_catalogue.h"
#include "protocol/seating_messages.h"
#include "session/session_fixture.h"

#include <QTest>

namespace corvana {
namespace {

using test::WaitUntil;

const QString kReconnectionFailed = QStringLiteral("重连失败，请检查您的网络！");

// Clicks at the centre of the widget's own rectangle, so the press lands on the control wherever
// its geometry puts it.
void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

// What put the notice up.
enum class Cause { CoinShortage, ServerNotice, FailedReconnection };

// Records in serverLog each packet type the table server receives and its "closed", so a test can
// tell whether anything went out before the connection ended.
class NoticeTest : public test::SessionFixture {
protected:
    NoticeTest() : SessionFixture(QSize(1280, 1024)) {
        QObject::connect(&server, &test::TableServer::PacketArrived,
                         [this](const GamePacket& packet) {
                             serverLog << QStringLiteral("packet type %1").arg(MessageType(packet));
                         });
        QObject::connect(&server, &test::TableServer::ClientClosed,
                         [this] { serverLog << QStringLiteral("closed"); });
    }

    // Null both before the window is created and once it is gone, which the tests use to see it
    // closed.
    frmOtherExit* Window() { return app.otherExit.WindowIfCreated(); }

    // A seated client gets the notice the way cause gives it.
    frmOtherExit& NoticeFrom(Cause cause) {
        // Each cause needs a seated client, so every notice comes up over a table with a session.
        SitDown();
        switch (cause) {
        case Cause::CoinShortage:
            server.Append(test::SendStep{
                test::ServerPacket(MSG_TABLE_STATUS).Set("kind", 3).Set("stayMask", 15 - 4)});
            break;
        case Cause::ServerNotice:
            server.Append(test::SendStep{
                test::ServerPacket(MSG_NOTICE).Set("text", QStringLiteral("服务器维护"))});
            break;
        case Cause::FailedReconnection:
            // As the reconnection shows it after its last attempt, with the connection gone.
            connection.Socket().abort();
            // Shown directly, as the cycle does, so no server packet is involved for this cause.
            app.otherExit.ShowNotice(kReconnectionFailed);
            break;
        }
        // Thrown rather than asserted, because gtest's ASSERT macros only work in functions
        // returning void and this one returns a reference.
        if (!TickUntil([&] { return app.otherExit.IsVisible(); }))
            throw std::runtime_error("no notice came");
        return *Window();
    }

    QStringList serverLog;
};

TEST_F(NoticeTest, TheWindowIsLaidOutWithItsPicturesOnTopOfTheTable) {
    // The layout needs no seat or server, so the notice is raised directly.
    app.otherExit.ShowNotice(kReconnectionFailed);
    frmOtherExit* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(319, 179));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("退出"));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect main = form.frameGeometry();
    // Centred in the main form's frame with integer halves: a frame 1280 wide at left 0 gives x =
    // (1280 - 319) / 2 = 480.
    EXPECT_EQ(window->pos(), QPoint(main.left() + (main.width() - 319) / 2,
                                    main.top() + (main.height() - 179) / 2));
    EXPECT_EQ(window->Label1.geometry(), QRect(32, 40, 257, 76));
    EXPECT_EQ(window->Label1.Caption(), kReconnectionFailed);
    EXPECT_EQ(window->Label1.palette().color(QPalette::WindowText), QColor(255, 255, 192));
    const std::pair<ImageControl*, QRect> buttons[] = {{&window->imgOK, {48, 112, 70, 30}},
                                                       {&window->imgCancel, {168, 112, 70, 30}}};
    for (const auto& [button, place] : buttons) {
        EXPECT_EQ(button->geometry(), place);
        EXPECT_FALSE(button->Picture().isNull());
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
    // Both buttons have pictures, and these must differ, so the same image loaded twice fails.
    EXPECT_NE(window->imgOK.Picture().toImage(), window->imgCancel.Picture().toImage());
}

TEST_F(NoticeTest, TheServersNoticeShowsAsPlainText) {
    SitDown();
    // Bold and image markup that rich text would render; as plain text the caption must equal the
    // raw string.
    const QString markup = QStringLiteral("<b>维护</b><img src=\"x\">");
    server.Append(test::SendStep{test::ServerPacket(MSG_NOTICE).Set("text", markup)});
    ASSERT_TRUE(TickUntil([&] { return app.otherExit.IsVisible(); }));
    EXPECT_EQ(Window()->Label1.textFormat(), Qt::PlainText);
    EXPECT_EQ(Window()->Label1.Caption(), markup);
}

class ReturnToLobby : public NoticeTest, public testing::WithParamInterface<Cause> {};

TEST_P(ReturnToLobby, ResetsTheTableWithoutALeaveMessageAndHandsTheScreenToTheLobby) {
    // A QPointer clears itself when the window is deleted, which the later check relies on.
    QPointer<frmOtherExit> window = &NoticeFrom(GetParam());
    // Set beforehand so that the reset clearing it can be seen.
    state.session.TablePrepared = true;
    Click(window->imgOK);

    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(state.session.TablePrepared);
    EXPECT_TRUE(state.seats[0].UserName.isEmpty());
    EXPECT_EQ(state.seats[0].SeatMask, 0);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(lobbies.Logged(QStringLiteral("restore")), 1);
    // The window goes through deleteLater, so pending deferred deletes are flushed before the
    // QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);

    // Runs three attempt intervals' worth of ticks, time enough for any reconnection attempt to
    // show in the server's connection count.
    Tick(frmReconnect::kAttemptMs / Pump::kTickMs * 3);
    ASSERT_TRUE(WaitUntil([&] { return serverLog.contains(QStringLiteral("closed")); }));
    // Only "closed": any leave packet would appear in the log before it.
    EXPECT_EQ(serverLog, QStringList(QStringLiteral("closed"))) << "no leave message";
    EXPECT_EQ(server.Connections(), 1) << "no reconnection";
}

std::string CauseName(const testing::TestParamInfo<Cause>& info) {
    switch (info.param) {
    case Cause::CoinShortage:
        return "CoinShortage";
    case Cause::ServerNotice:
        return "ServerNotice";
    case Cause::FailedReconnection:
        // Breaks out to the shared return below, so every path of the function returns a name.
        break;
    }
    return "FailedReconnection";
}

INSTANTIATE_TEST_SUITE_P(Notice, ReturnToLobby,
                         testing::Values(Cause::CoinShortage, Cause::ServerNotice,
                                         Cause::FailedReconnection),
                         CauseName);

TEST_F(NoticeTest, ReturningWithTheLobbyGoneEndsTheProgram) {
    ExpectClickEndsTheProgramWithTheLobbyGone(NoticeFrom(Cause::ServerNotice).imgOK);
}

// The reset's wait for the close runs events: a click on either button inside it does nothing.
TEST_F(NoticeTest, BothButtonsAreDisabledFromTheStartOfAReturn) {
    QPointer<frmOtherExit> window = &NoticeFrom(Cause::ServerNotice);
    bool disabled = false;
    // The hook runs inside the reset's wait for the close, while events are processed, so these
    // clicks arrive mid-return.
    waits.DuringNextWait([&] {
        ASSERT_NE(window, nullptr);
        disabled = !window->imgOK.isEnabled() && !window->imgCancel.isEnabled();
        Click(window->imgCancel);
        Click(window->imgOK);
    });
    Click(window->imgOK);
    EXPECT_TRUE(disabled);
    // False shows the Cancel click inside the wait armed nothing.
    EXPECT_FALSE(state.seating.LeaveOnStart);
    SettleLobby();
    // One restore shows the inner OK click did not start a second return.
    EXPECT_EQ(lobbies.Logged(QStringLiteral("restore")), 1);
}

TEST_F(NoticeTest, LookingAtTheTableKeepsTheConnectionAndArmsALeaveAtTheNextStart) {
    QPointer<frmOtherExit> window = &NoticeFrom(Cause::ServerNotice);
    Click(window->imgCancel);
    EXPECT_TRUE(state.seating.LeaveOnStart);
    EXPECT_EQ(Window(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);
    // The condition is never true; this just processes events for 50 ms so a late close or packet
    // would show.
    WaitUntil([] { return false; }, 50);
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_TRUE(serverLog.isEmpty());
    EXPECT_FALSE(form.isMinimized());
    // Staying keeps the table on screen, so the lobby is never restored.
    EXPECT_EQ(lobbies.Logged(QStringLiteral("restore")), 0);
}

} // namespace
} // namespace corvana
