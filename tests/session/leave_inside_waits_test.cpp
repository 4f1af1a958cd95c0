// A lobby's "leave now" that arrives inside each wait that runs events: the exit confirmation's
// pause after the leave message and its close wait (both under the very click that confirmed,
// delivered as a real mouse event), the pause after a won trick and a card's flight in the
// deal (both under a pump tick, the confirmation window open meanwhile). Inside the confirmation's
// own leave the order waits until that leave is done; inside the other waits it runs there and
// owns the table. Either way the client ends up at the lobby, the order is answered once, nothing
// is freed under a running handler (the sanitizer build would stop the case), no handler fails,
// and the client goes on to the next connection and the next confirmation window.
#include "session/session_fixture.h"
#include "session/trick_won_packet.h"
#include "support/captured_log.h"
#include "support/table_server/seating_script.h"

#include <QPointer>
#include <QTest>

namespace corvana {
namespace {

using test::WaitUntil;

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

// What is running when the lobby's order arrives, and in which of its waits.
enum class Start { ConfirmClick, TrickWon, Deal };

struct WaitCase {
    const char* label;
    Start start;
    int wait; // the order arrives at the start of this wait (1 the first) after the start
};

class LeaveInsideWaits : public test::SessionFixture, public testing::WithParamInterface<WaitCase> {
protected:
    LeaveInsideWaits() : SessionFixture(QSize(1280, 1024)) {}

    frmExit* Window() { return app.exitConfirmation.WindowIfCreated(); }

    frmExit& OpenWindow() {
        Click(form.ImgClose[0]);
        if (!Window())
            throw std::logic_error("the close mark opened no confirmation");
        return *Window();
    }

    // The lobby orders the leave at the start of the nth wait from now, and the order is handled
    // in there.
    void LeaveOrderAtWait(int nth) {
        waits.DuringNextWait([this, nth] {
            if (nth > 1)
                LeaveOrderAtWait(nth - 1);
            else
                FromLobby(WM_LOBBY_IDLE);
        });
    }

    void StartFrom(Start start, frmExit& window) {
        switch (start) {
        case Start::ConfirmClick:
            Click(window.pbCloseMe);
            return;
        case Start::TrickWon:
            server.Append(test::SendStep{test::TrickWonBeforeOwnLead()});
            break;
        case Start::Deal:
            server.Append(test::SendStep{test::DealPacket(test::SampleDeal(), 1)});
            break;
        }
        ASSERT_TRUE(TickUntil([&] { return !waits.HookPending(); })) << "the wait never came";
    }
};

TEST_P(LeaveInsideWaits, TheInnerLeaveOwnsTheTableAndTheClientGoesOn) {
    const WaitCase& c = GetParam();
    SitDown();
    test::CapturedLog log;
    QPointer<frmExit> window = &OpenWindow();
    LeaveOrderAtWait(c.wait);
    StartFrom(c.start, *window);
    Tick(10);
    SettleLobby();

    EXPECT_FALSE(waits.HookPending()) << "the order came inside the wait";
    EXPECT_EQ(handledLobbyMessages, 1);
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), 1);
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(state.session.LoggedIn);
    EXPECT_TRUE(form.isMinimized()) << "the screen is the lobby's";
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(window, nullptr) << "the unloaded window is destroyed once its events are over";
    EXPECT_FALSE(log.Holds(QStringLiteral("stopped"))) << log.Lines().join(u'\n').toStdString();

    // The client goes on: the lobby's next connection, then a confirmation window of its own.
    FromLobby(WM_LOBBY_RECONNECT);
    ASSERT_TRUE(WaitUntil([&] { return server.Connections() == 2; }));
    form.showNormal();
    frmExit& next = OpenWindow();
    EXPECT_TRUE(next.isVisible());
    Click(next.pbCancel);
    EXPECT_EQ(Window(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Leave, LeaveInsideWaits,
                         testing::Values(WaitCase{"ConfirmLeavePause", Start::ConfirmClick, 1},
                                         WaitCase{"ConfirmCloseWait", Start::ConfirmClick, 2},
                                         WaitCase{"TrickPause", Start::TrickWon, 1},
                                         WaitCase{"DealFlight", Start::Deal, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
