#include "play/away_mode.h"
#include "play/card_input.h"
#include "play/turn_clock_view.h"
#include "support/pointer.h"
#include "support/side_window_opener.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/settlement_records.h"

#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// The table with a few side windows open, made by their owners, and the illegal-play notice
// and the coin-shortage notice on show.
class PutAway : public testing::Test {
protected:
    PutAway() {
        for (SideWindowId id : kOpen)
            windows[static_cast<size_t>(id)] = test::OpenSideWindow(table.app, id);
        // The quick phrases opened last made the chat history give way.
        windows[static_cast<size_t>(SideWindowId::Talk)]->show();
        notice.ShowCentredOnOwner();
        table.otherExit.ShowNotice(QStringLiteral("notice"));
        table.state.clock.TurnSeconds = 10;
    }

    // A key pressed in a control that holds the focus, as typed.
    void Press(QWidget& control, Qt::Key key) {
        QApplication::setActiveWindow(&table.form);
        control.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &control);
        QTest::keyClick(&control, key);
    }

    QWidget* Window(SideWindowId id) { return windows[static_cast<size_t>(id)].data(); }
    bool Shown(SideWindowId id) { return Window(id) && Window(id)->isVisible(); }
    // Unloaded windows go once the event loop has run.
    bool Destroyed(SideWindowId id) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Window(id) == nullptr;
    }

    static constexpr SideWindowId kOpen[] = {SideWindowId::Information, SideWindowId::Talk,
                                             SideWindowId::frmExit,     SideWindowId::Hero,
                                             SideWindowId::Score,       SideWindowId::huifu};

    test::TableFixture table{test::kLargeTableScreen};
    ChuPai& notice = table.app.chuPai;
    std::array<QPointer<QWidget>, kSideWindowIds> windows;
};

struct BossKeyCase {
    const char* name;
    std::function<QWidget&(MainForm&)> control;
    bool bossKeyDown;
    bool away;
    bool unloads; // the player card and the exit window are destroyed, not just hidden
    bool hidesNotice;
    bool hidesOtherExit;
};

class BossKey : public PutAway, public testing::WithParamInterface<BossKeyCase> {};

TEST_P(BossKey, F1HidesTheTableAndHandsTheTurnsToTheClock) {
    const BossKeyCase& c = GetParam();
    table.state.clock.TurnSecondsLeft = 12;
    Press(c.control(table.form), Qt::Key_F1);

    EXPECT_EQ(table.state.table.BossKeyDown, c.bossKeyDown);
    EXPECT_EQ(table.state.clock.AwayMode, c.away);
    EXPECT_EQ(table.state.clock.AwayRestore, c.away);
    EXPECT_EQ(table.state.clock.TurnSeconds, 0);
    EXPECT_EQ(table.state.clock.TurnSecondsLeft, 12) << "the running turn keeps its clock";
    EXPECT_TRUE(table.form.isMinimized());
    for (SideWindowId id :
         {SideWindowId::Talk, SideWindowId::Hero, SideWindowId::Score, SideWindowId::huifu}) {
        EXPECT_FALSE(Shown(id)) << static_cast<int>(id);
        EXPECT_NE(Window(id), nullptr) << "hidden, not destroyed";
    }
    EXPECT_FALSE(Shown(SideWindowId::Information));
    EXPECT_FALSE(Shown(SideWindowId::frmExit));
    EXPECT_EQ(Destroyed(SideWindowId::Information), c.unloads);
    EXPECT_EQ(Destroyed(SideWindowId::frmExit), c.unloads);
    EXPECT_EQ(notice.isVisible(), !c.hidesNotice);
    EXPECT_EQ(table.otherExit.IsVisible(), !c.hidesOtherExit);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, BossKey,
    testing::Values(BossKeyCase{"Surface", [](MainForm& f) -> QWidget& { return f.Pic1; }, true,
                                true, true, true, false},
                    BossKeyCase{"Chat", [](MainForm& f) -> QWidget& { return f.Chat; }, false, true,
                                false, true, true},
                    BossKeyCase{"Ticker", [](MainForm& f) -> QWidget& { return f.Sysmsg[1]; }, true,
                                false, true, false, false}),
    [](const testing::TestParamInfo<BossKeyCase>& info) { return std::string(info.param.name); });

// What brings a table the boss key hid back by itself: the hand's settlement after F1 on the
// felt, the server's word that the next hand is ready after F1 in the chat box, and neither the
// other way round.
struct WayBackCase {
    const char* name;
    std::function<QWidget&(MainForm&)> control;
    bool settlement; // the message: the hand's four settlement records, else the hand-ready word
    bool comesBack;
};

class BossKeyWayBack : public PutAway, public testing::WithParamInterface<WayBackCase> {};

TEST_P(BossKeyWayBack, OnlyItsOwnMessageBringsTheTableBack) {
    const WayBackCase& c = GetParam();
    Press(c.control(table.form), Qt::Key_F1);
    ASSERT_TRUE(table.form.isMinimized());
    if (c.settlement) {
        table.state.seats[0].SeatMask = 1;
        test::HandResult hand;
        hand.caller = 0;
        hand.partner = 2;
        for (const GamePacket& record : test::SettlementRecords(test::ScoreHand(hand)))
            table.Receive(record);
        ASSERT_EQ(table.state.hand.CurJuNum, 1) << "the settlement ran";
    } else {
        table.Receive(test::ServerPacket(MSG_TABLE_STATUS).Set("kind", 2));
    }
    EXPECT_EQ(table.form.isMinimized(), !c.comesBack);
}

const auto kFelt = [](MainForm& f) -> QWidget& { return f.Pic1; };
const auto kChatBox = [](MainForm& f) -> QWidget& { return f.Chat; };

INSTANTIATE_TEST_SUITE_P(Cases, BossKeyWayBack,
                         testing::Values(WayBackCase{"FeltThenSettlement", kFelt, true, true},
                                         WayBackCase{"FeltThenHandReady", kFelt, false, false},
                                         WayBackCase{"ChatThenSettlement", kChatBox, true, false},
                                         WayBackCase{"ChatThenHandReady", kChatBox, false, true}),
                         [](const testing::TestParamInfo<WayBackCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PutAway, OtherKeysLeaveEverything) {
    Press(table.form.Pic1, Qt::Key_B);
    Press(table.form.Chat, Qt::Key_F2);
    Press(table.form.Sysmsg[0], Qt::Key_A);
    EXPECT_FALSE(table.state.clock.AwayMode);
    EXPECT_FALSE(table.state.table.BossKeyDown);
    EXPECT_EQ(table.state.clock.TurnSeconds, 10);
    EXPECT_FALSE(table.form.isMinimized());
    for (SideWindowId id : kOpen)
        EXPECT_TRUE(Shown(id)) << static_cast<int>(id);
}

TEST_F(PutAway, TheClocksAwaySwitchPutsAwayItsWindowsAndMinimises) {
    ClientState& state = table.state;
    state.session.SessionReady = true;
    state.seating.TimeoutLimit = 1;
    state.clock.TurnClock = true;
    state.clock.OwnPlayClock = true;
    state.clock.TurnSecondsLeft = 0;
    state.pump.TurnClockTicks = 20;
    table.form.Operation[2].show();
    PlayClockTick(table.ctx);

    EXPECT_TRUE(state.clock.AwayMode);
    EXPECT_TRUE(table.form.isMinimized());
    EXPECT_FALSE(Shown(SideWindowId::Talk));
    EXPECT_FALSE(Shown(SideWindowId::Hero));
    EXPECT_FALSE(Shown(SideWindowId::Score));
    EXPECT_TRUE(Destroyed(SideWindowId::Information));
    EXPECT_TRUE(Destroyed(SideWindowId::frmExit));
    EXPECT_TRUE(Shown(SideWindowId::huifu)) << "the quick phrases are not the clock's to close";
    EXPECT_FALSE(notice.isVisible());
}

TEST_F(PutAway, TheMinimiseButtonHidesTheSideWindowsButNotThePlayerCard) {
    QTest::mouseClick(&table.form.AnNiu[4], Qt::LeftButton);
    EXPECT_TRUE(table.form.isMinimized());
    for (SideWindowId id : kOpen) {
        EXPECT_EQ(Shown(id), id == SideWindowId::Information) << static_cast<int>(id);
        EXPECT_NE(Window(id), nullptr) << "hidden, not destroyed";
    }
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(table.state.clock.AwayMode) << "minimising is no away mode";
}

TEST_F(PutAway, AClickOnTheTableClosesWindowsPanelsAndMembershipPictures) {
    PictureBox& stakePanel = table.form.Pic_chipinfo;
    stakePanel.setGeometry(600, 100, 50, 50);
    stakePanel.show();
    table.form.img_vipshow.show();
    table.form.img_vipclose.show();
    test::ClickAt(table.form.Pic1, {300, 250}, Qt::LeftButton);
    EXPECT_FALSE(stakePanel.isVisible());
    EXPECT_FALSE(table.form.img_vipshow.isVisible());
    EXPECT_FALSE(table.form.img_vipclose.isVisible());
    for (SideWindowId id : kOpen)
        EXPECT_EQ(Shown(id), id == SideWindowId::Information) << static_cast<int>(id);
    EXPECT_TRUE(notice.isVisible()) << "the illegal-play notice is not the click's to close";
}

// Any press on the bare table closes the quick phrases, the chat history, the score sheet and
// the records, in the turn or not; the player card stays, and the exit window stays unless the
// press is a left click, which closes it as a click on the table.
TEST_F(PutAway, APressOnTheTableClosesFourWindows) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (SideWindowId id : kOpen)
            Window(id)->show();
        test::ClickAt(table.form.Pic1, {300, 250}, button);
        for (SideWindowId id :
             {SideWindowId::huifu, SideWindowId::Talk, SideWindowId::Score, SideWindowId::Hero})
            EXPECT_FALSE(Shown(id)) << button << " " << static_cast<int>(id);
        EXPECT_TRUE(Shown(SideWindowId::Information));
        EXPECT_EQ(Shown(SideWindowId::frmExit), button != Qt::LeftButton);
    }
}

// The boss key takes away only windows that were made; it makes none.
TEST_F(PutAway, WindowsNotYetMadeAreLeftUnmade) {
    Press(table.form.Pic1, Qt::Key_F1);
    EXPECT_EQ(table.app.rules.WindowIfCreated(), nullptr);
    EXPECT_EQ(table.app.soundSettings.WindowIfCreated(), nullptr);
    EXPECT_EQ(table.app.emoticons.PickerIfCreated(), nullptr);
    EXPECT_TRUE(table.form.isMinimized());
}

} // namespace
} // namespace corvana
