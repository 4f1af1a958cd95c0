// The prize side as the program assembles it: the server's notices reach the jackpot and the
// jade award, the own prize rolls on the real banner after the award, and the purchase panel's
// recharge buttons open their pages.
#include "protocol/message_catalogue.h"
#include "protocol/server_notice_message.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

// The assembled client on a laid-out table, with the pump's prize steps run by hand.
struct PrizeRun {
    QString JackpotShown() const {
        QString shown;
        for (int i = 0; i < 12; ++i) {
            if (!table.form.Lb_prize[i].isHidden())
                shown += table.form.Lb_prize[i].text();
        }
        return shown;
    }

    // The server's award notice: four fields split by ";", the second the own prize and the
    // fourth the jade.
    void AwardNotice(const char* text) {
        table.Receive(ServerPacket(MSG_SERVER_NOTICE)
                          .Set("mode", kNoticeOwnPrize)
                          .Set("awardText", QString::fromLatin1(text)));
    }

    // Pump ticks of 50 ms for ms, running the prize side's pump steps as the pump does.
    void Tick(qint64 ms) {
        for (qint64 t = 0; t < ms; t += Pump::kTickMs) {
            table.driver.Advance(Pump::kTickMs);
            table.app.pump.RunPrizeSteps();
        }
    }

    test::TableFixture table{test::kLargeTableScreen};
};

class PrizeWiring : public testing::Test, protected PrizeRun {};

TEST_F(PrizeWiring, AJackpotNoticeShowsItsDigitsAndANewOneRollsToIt) {
    table.Receive(ServerPacket(MSG_SERVER_NOTICE).Set("mode", kNoticeJackpot).Set("text", "9999"));
    EXPECT_EQ(JackpotShown(), QStringLiteral("9999"));
    table.Receive(ServerPacket(MSG_SERVER_NOTICE).Set("mode", kNoticeJackpot).Set("text", "abc"));
    EXPECT_EQ(JackpotShown(), QStringLiteral("9999"));
    table.Receive(ServerPacket(MSG_SERVER_NOTICE).Set("mode", kNoticeJackpot).Set("text", "12345"));
    EXPECT_TRUE(table.state.prize.PoolRolling);
    Tick(11000);
    EXPECT_FALSE(table.state.prize.PoolRolling);
    EXPECT_EQ(JackpotShown(), QStringLiteral("12345"));
}

// An award notice that arrives while the jackpot rolls: one without an own prize stops the roll
// on the value it was rolling to, one with an own prize lets it roll on to that value.
TEST(PrizeWiringRoll, AnAwardNoticeDuringTheJackpotsRollLeavesItsValueOnTheBar) {
    const struct {
        const char* awardText;
        bool rollsOn;
    } cases[] = {
        {"1;0;0;0", false},
        {"1;999;0;3", false},
        {"1;2345;0;0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awardText);
        PrizeRun run;
        run.table.Receive(
            ServerPacket(MSG_SERVER_NOTICE).Set("mode", kNoticeJackpot).Set("text", "9999"));
        run.table.Receive(
            ServerPacket(MSG_SERVER_NOTICE).Set("mode", kNoticeJackpot).Set("text", "12345"));
        run.Tick(2300); // the units settled, the tens counting
        ASSERT_NE(run.JackpotShown(), QStringLiteral("12345"));

        run.table.Receive(ServerPacket(MSG_SERVER_NOTICE)
                              .Set("mode", kNoticeOwnPrize)
                              .Set("awardText", QString::fromLatin1(c.awardText)));

        EXPECT_EQ(run.table.state.prize.PoolRolling, c.rollsOn);
        if (!c.rollsOn) {
            EXPECT_EQ(run.JackpotShown(), QStringLiteral("12345"));
        }
        run.Tick(11000);
        EXPECT_FALSE(run.table.state.prize.PoolRolling);
        EXPECT_EQ(run.JackpotShown(), QStringLiteral("12345"));
    }
}

TEST_F(PrizeWiring, AnAwardNoticeShowsTheJadeThenRollsTheOwnPrizeOnTheBanner) {
    table.Receive(ServerPacket(MSG_SERVER_NOTICE)
                      .Set("mode", kNoticeOwnPrize)
                      .Set("awardText", QStringLiteral("1;2345;0;12")));
    EXPECT_TRUE(table.form.APNG_Jadefinish.isVisible());
    EXPECT_EQ(table.state.prize.JadeNumText, QStringLiteral("12"));
    EXPECT_TRUE(table.state.prize.MyPrizeDue);
    EXPECT_TRUE(table.form.APNG_prize.isHidden());
    Tick(5100);
    EXPECT_FALSE(table.form.APNG_Jadefinish.isVisible());
    EXPECT_TRUE(table.form.APNG_prize.isVisible());
    EXPECT_TRUE(table.state.prize.MyPrizeRolling);
    Tick(3500);
    // Settled: the digits of 2345 stand in the four rightmost cells.
    for (int k = 0; k < 4; ++k) {
        const APNG& cell = table.form.APNG_prizenum[10 - k];
        EXPECT_TRUE(cell.isVisible());
        EXPECT_EQ(cell.Frame(), QStringLiteral("5432").at(k).digitValue()) << k;
    }
    Tick(5500);
    EXPECT_TRUE(table.form.APNG_prize.isHidden());
    EXPECT_FALSE(table.state.prize.MyPrizeRolling);
}

// The server sends the own-prize notice after every hand. One that comes after its hand's
// sequence has ended is not left due for the next hand, whose notice without an own prize would
// otherwise roll a banner of "0" before the sheet.
TEST_F(PrizeWiring, ALateOwnPrizeRollsNoBannerAtTheNextHand) {
    AwardNotice("1;2345;0;0");
    Tick(1000);
    // The next hand's settlement and its notice.
    table.state.prize.ScoreDue = true;
    table.state.settle.ScoreDueTime = table.clock.NowMs();
    AwardNotice("1;0;0;0");
    Tick(3000);
    EXPECT_FALSE(table.state.prize.MyPrizeDue);
    EXPECT_TRUE(table.form.APNG_prize.isHidden());
    EXPECT_FALSE(table.state.prize.ScoreDue); // the sheet came without waiting for a roll
}

// A late award notice with an own prize and jade, after the sheet: its roll runs to its end and
// settles on its amount, even when the next notice, without a prize, comes while it spins.
TEST_F(PrizeWiring, ANoticeWithoutAPrizeLetsARollUnderWayRunToItsEnd) {
    AwardNotice("1;2345;0;12");
    Tick(5100); // the award, then the roll
    ASSERT_TRUE(table.state.prize.MyPrizeRolling);
    AwardNotice("1;0;0;0");
    Tick(3500);
    EXPECT_TRUE(table.form.APNG_prize.isVisible()) << "the roll stopped mid-spin";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(table.form.APNG_prizenum[10 - k].Frame(),
                  QStringLiteral("5432").at(k).digitValue())
            << k;
    Tick(5500);
    EXPECT_TRUE(table.form.APNG_prize.isHidden()) << "the banner stayed";
    EXPECT_FALSE(table.state.prize.MyPrizeDue) << "a prize left due for the next hand";
}

TEST_F(PrizeWiring, TheRechargeButtonsOpenTheirPaymentPagesOnceAClick) {
    PictureBox& panel = table.form.Pic_buy;
    panel.show();
    const auto click = [&](int index) {
        test::ClickAt(panel, test::CentreOf(panel, table.form.img_chzhi[index]), Qt::LeftButton);
    };
    click(1);
    click(1);
    test::MoveAt(panel, {2, 2});
    click(1);
    click(2);
    const QList<QUrl>& opened = table.urlOpener.Opened();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].path(), QStringLiteral("/netpay/netpaylog.php"));
    EXPECT_EQ(opened[1].path(), QStringLiteral("/netpay/netpaylog.php"));
    EXPECT_EQ(opened[2].path(), QStringLiteral("/alipay"));
}

} // namespace
} // namespace corvana
