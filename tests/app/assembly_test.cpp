// The client as the program assembles it: every message kind that has a handler is routed,
// the window's buttons, keys and timers reach their handlers, and a fault met in any of them is
// trapped: the lobby gets the screen back and the client goes on with the next event.
#include "controls/kit/manual_timer_driver.h"
#include "protocol/message_catalogue.h"
#include "support/lobby/lobby_pair.h"
#include "support/lobby/test_lobby.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace corvana::test {
namespace {

const QString kLobbyTitle = QStringLiteral("assembly test lobby");

// Handler kinds whose handlers the client does not have yet.
const std::set<MessageHandler> kNotBuiltYet = {MessageHandler::Match};

class Assembly : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lobbies.Open(kLobbyTitle));
        table.lobby.SetLobbyTitle(kLobbyTitle);
    }

    int Restores() { return lobbies.Logged(QStringLiteral("restore")); }

    void Tick(int ms) {
        driver.Advance(ms);
        QCoreApplication::processEvents();
    }

    // A login reply naming the turn length: the sign that a message is handled.
    void ReceiveLoginReply(int turnSeconds) {
        table.Receive(
            ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", turnSeconds));
    }

    // A previous trick recorded with a card picture the top seat's row does not have.
    void RecordABrokenPreviousTrick() {
        HandTableState& view = table.state.view;
        view.PrevTableCards[2][0] = 999;
        view.PrevTableCards[2][kTableCount] = 1;
        view.PrevRoundShown = true;
        table.state.hand.GameRunning = true;
    }

    LobbyPair lobbies;
    TableFixture table{kLargeTableScreen, lobbies.dir.path()};
    ManualTimerDriver& driver = table.driver;
};

TEST_F(Assembly, EveryServerMessageWithABuiltHandlerHasARoute) {
    for (const MessageInfo& info : MessageCatalogue()) {
        if (info.direction != Direction::ServerToClient)
            continue;
        EXPECT_EQ(table.dispatcher.HasRoute(info.handler), !kNotBuiltYet.contains(info.handler))
            << int(info.type) << " " << info.name;
    }
}

TEST_F(Assembly, ThePumpTicksOnTheWindowsTimer) {
    table.form.TimerBong.setInterval(Pump::kTickMs);
    table.form.TimerBong.setEnabled(true);
    Tick(3 * Pump::kTickMs);
    EXPECT_EQ(table.state.pump.TurnClockTicks, 3);
}

TEST_F(Assembly, TheToolbarButtonsToggleTheRecordsWindows) {
    for (int button : {5, 6}) {
        ImageControl& control = table.form.AnNiu[button];
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    }
    ASSERT_NE(table.app.records.ScoreIfCreated(), nullptr);
    ASSERT_NE(table.app.records.HeroIfCreated(), nullptr);
    EXPECT_TRUE(table.app.records.ScoreIfCreated()->isVisible());
    EXPECT_TRUE(table.app.records.HeroIfCreated()->isVisible());
}

TEST_F(Assembly, TheTitleStripMinimisesTheWindow) {
    ImageControl& minimise = table.form.ImgMin[0];
    QTest::mouseClick(&minimise, Qt::LeftButton, {}, minimise.rect().center());
    EXPECT_TRUE(table.form.isMinimized());
}

// A called card outside the card pictures stops the calling handler.
TEST_F(Assembly, AFaultInAMessageRestoresTheLobbyAndTheNextMessageIsHandled) {
    table.Receive(CallResultPacket(4, 1, 16, kSpades));
    EXPECT_EQ(Restores(), 1);

    ReceiveLoginReply(12);
    EXPECT_EQ(table.state.clock.TurnSeconds, 12);
    EXPECT_EQ(Restores(), 1);
}

TEST_F(Assembly, AFaultInAClickRestoresTheLobbyAndTheClientGoesOn) {
    RecordABrokenPreviousTrick();
    table.state.session.SessionReady = true;
    ImageControl& previous = table.form.Operation[4];
    previous.show();
    previous.setEnabled(true);
    QTest::mouseClick(&previous, Qt::LeftButton, {}, previous.rect().center());
    EXPECT_EQ(Restores(), 1);
    ReceiveLoginReply(13);
    EXPECT_EQ(table.state.clock.TurnSeconds, 13);
}

TEST_F(Assembly, AFaultInATimerTickRestoresTheLobbyAndTheClientGoesOn) {
    RecordABrokenPreviousTrick();
    table.form.Timerformer.setEnabled(true);
    Tick(table.form.Timerformer.Interval());
    EXPECT_FALSE(table.form.Timerformer.Enabled()); // what ran before the fault stays done
    EXPECT_EQ(Restores(), 1);
    ReceiveLoginReply(14);
    EXPECT_EQ(table.state.clock.TurnSeconds, 14);
}

// The boss key has the speech bubbles' owner unload them; here that meets an index it cannot
// use.
TEST_F(Assembly, AFaultInAKeyRestoresTheLobbyAndTheClientGoesOn) {
    table.app.sideWindows.JoinSpeakBoxes([] { throw HandlerFault("speech bubble index"); });
    QApplication::setActiveWindow(&table.form);
    table.form.Pic1.setFocus();
    QTest::keyClick(&table.form.Pic1, Qt::Key_F1);
    EXPECT_TRUE(table.state.table.BossKeyDown);
    EXPECT_EQ(Restores(), 1);
    ReceiveLoginReply(15);
    EXPECT_EQ(table.state.clock.TurnSeconds, 15);
}

} // namespace
} // namespace corvana::test
