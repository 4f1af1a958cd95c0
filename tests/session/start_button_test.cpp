// The toolbar's start/continue button on a seated table: it prepares the next hand once, tells
// the server through the stake and the ready message, locks itself, shows a waiting shuffle and,
// for a player who chose to look at the table, leaves it instead.
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "protocol/seating_messages.h"
#include "session/session_fixture.h"
#include "shop/goods_requests.h"
#include "support/table_fixture.h"
#include "table/table_pictures.h"

#include <QTest>

namespace corvana {
namespace {

using test::WaitUntil;

constexpr int kStartLookPicture = 154; // the "start" look at the large scale
constexpr int kContinueLookPicture = 156;

class StartButton : public test::SessionFixture {
protected:
    // Seated after a finished hand: the button unlocked by the settlement, the table not yet
    // cleared, the between-hands clock running and a card still on show.
    void AfterAHand() {
        SitDown();
        Unlocked();
    }
    void Unlocked() {
        state.table.AnNiuBlocked[kStartButton] = false;
        state.session.TablePrepared = false;
        state.clock.NextHandClock = true;
        form.Time_Img.show();
        form.Number.show();
        form.cardImage1[0].show();
        state.goods.MyGoods = {{kCigarettes, 5}};
    }

    void Click() { QTest::mouseClick(&form.AnNiu[kStartButton], Qt::LeftButton); }
    QImage StartLook() { return test::ImageOf(form.AnNiu[kStartButton].Picture()); }

    // The packets of type the server has, after the pump has had time to send them.
    std::vector<GamePacket> SentOfType(quint8 type, size_t atLeast) {
        TickUntil([&] { return ReceivedOfType(type).size() >= atLeast; }, 60);
        return ReceivedOfType(type);
    }
};

TEST_F(StartButton, TheFirstClickPreparesTheTableAndTellsTheServerThroughStakeAndReady) {
    AfterAHand();
    EXPECT_EQ(StartLook(), test::ResourceImage(kStartLookPicture));
    Click();

    EXPECT_FALSE(state.session.FirstStart);
    EXPECT_EQ(StartLook(), test::ResourceImage(kContinueLookPicture));
    EXPECT_TRUE(form.OK[0].isVisible());
    EXPECT_FALSE(state.clock.NextHandClock);
    EXPECT_FALSE(form.Time_Img.isVisible());
    EXPECT_FALSE(form.Number.isVisible());
    EXPECT_TRUE(state.table.AnNiuBlocked[kStartButton]);
    EXPECT_TRUE(state.session.TablePrepared);
    EXPECT_FALSE(form.cardImage1[0].isVisible()) << "the table is cleared";

    const std::vector<GamePacket> stakes = SentOfType(MSG_BUY_GOODS, 1);
    ASSERT_EQ(stakes.size(), 1u);
    NetState expected; // the saved stake: 1 while nothing is saved
    Send93(expected, BuyKind::SetStake, kCigarettes, 1);
    EXPECT_EQ(stakes[0], TakePacket(expected.sendRing));
    EXPECT_TRUE(ReceivedOfType(MSG_SEAT_STATUS).empty()) << "the ready waits its two seconds";
    driver.Advance(2000);
    const std::vector<GamePacket> ready = SentOfType(MSG_SEAT_STATUS, 1);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0], BuildReadyPacket(4));
}

TEST_F(StartButton, ALockedButtonDoesNothingAndTheSecondClickWaitsForTheSettlement) {
    AfterAHand();
    state.table.AnNiuBlocked[kStartButton] = true;
    Click();
    EXPECT_TRUE(state.session.FirstStart);
    EXPECT_TRUE(form.cardImage1[0].isVisible());

    state.table.AnNiuBlocked[kStartButton] = false;
    Click();
    state.prize.ReadyDue = false;
    form.cardImage1[0].show();
    Click();
    EXPECT_FALSE(state.prize.ReadyDue);
    EXPECT_TRUE(form.cardImage1[0].isVisible());
    EXPECT_EQ(SentOfType(MSG_BUY_GOODS, 2).size(), 1u);
}

TEST_F(StartButton, AStakeTheGoodsMessagesJustAppliedIsNotSentAgain) {
    AfterAHand();
    state.shop.SkipStakeResend = true;
    Click();
    EXPECT_FALSE(state.shop.SkipStakeResend);
    EXPECT_TRUE(state.prize.ReadyDue);
    driver.Advance(2000);
    ASSERT_EQ(SentOfType(MSG_SEAT_STATUS, 1).size(), 1u);
    EXPECT_TRUE(ReceivedOfType(MSG_BUY_GOODS).empty());
}

TEST_F(StartButton, TheShuffleShowsOnlyWhenAnnouncedAtATableThatChangesSeatsAtRandom) {
    struct Case {
        bool announced;
        bool randomSeats;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        Unlocked();
        form.ImgShuffle.hide();
        state.shuffle.ShuffleWanted = c.announced;
        state.shuffle.ShuffleDeferred = c.randomSeats;
        state.shuffle.ShuffleText[0] = QStringLiteral("换座中");
        Click();
        const bool shown = c.announced && c.randomSeats;
        EXPECT_EQ(form.ImgShuffle.isVisible(), shown) << c.announced << c.randomSeats;
        EXPECT_EQ(form.TimerShuffle.Enabled(), shown);
        EXPECT_EQ(state.shuffle.ShuffleWanted, c.announced && !shown);
        if (shown) {
            EXPECT_EQ(form.LblShuffle.Caption(), QStringLiteral("换座中"));
        }
        form.TimerShuffle.setEnabled(false);
    }
}

// The player chose to look at the table after the coin-shortage notice: the next start click
// goes back to the lobby, and the table it left hears nothing more from it.
TEST_F(StartButton, AfterLookingAtTheTableTheClickLeavesWithNothingSent) {
    AfterAHand();
    state.seating.LeaveOnStart = true;
    Click();

    EXPECT_FALSE(state.seating.LeaveOnStart);
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(form.isMinimized());
    SettleLobby();
    EXPECT_EQ(lobbies.Logged(QStringLiteral("restore")), 1);
    EXPECT_FALSE(state.prize.ReadyDue);
    EXPECT_TRUE(state.net.sendRing.SendReadPos == state.net.sendRing.SendWritePos)
        << "nothing waits to reach the next table";
    Tick(60);
    EXPECT_TRUE(server.Received().empty()) << "no leave message, stake or ready";
}

TEST_F(StartButton, AfterLookingAtTheTableWithTheLobbyGoneTheClickEndsTheProgram) {
    AfterAHand();
    state.seating.LeaveOnStart = true;
    ExpectClickEndsTheProgramWithTheLobbyGone(form.AnNiu[kStartButton]);
}

} // namespace
} // namespace corvana
