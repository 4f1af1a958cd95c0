// The after-hand sequence on the assembled client: the settlement and the prize notice start it,
// the pump's steps run it on 50 ms ticks of the manual clock, the start button ends it with the
// ready message. The own-prize banner belongs to the prize bar; here its operations are recorded.
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "protocol/seating_messages.h"
#include "records/forms/score_form.h"
#include "shop/jade_award.h"
#include "shop/prize_notice.h"
#include "support/table_fixture.h"

#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace corvana::test {
namespace {

constexpr qint64 kT0 = 100000; // the settlement
constexpr qint64 kNever = -1;

// One assembled client after a hand: the settlement's flags set at kT0, the start button free.
struct AfterHandRun {
    AfterHandRun() {
        initJadeTask(fixture.app.prize);
        state.seats[0].SeatMask = 2;
        AfterHandSteps& steps = fixture.app.afterHand.Steps();
        steps.startOwnPrizeRoll = [this] {
            Note("roll");
            prize.MyPrizeRolling = bannerShown = true;
        };
        steps.settleOwnPrize = [this] {
            Note("settle");
            bannerShown = true;
        };
        steps.hideOwnPrize = [this] {
            if (bannerShown)
                Note("banner hidden");
            prize.MyPrizeRolling = bannerShown = false;
        };
        steps.ownPrizeShown = [this] { return bannerShown; };
        clock.Advance(kT0 - clock.NowMs());
        // What the fourth settlement message leaves for the sequence.
        prize.ScoreDue = true;
        state.settle.ScoreDueTime = kT0;
        state.table.AnNiuBlocked[kStartButton] = false;
    }

    qint64 Since() const { return clock.NowMs() - kT0; }
    void Note(const std::string& what) { seen.emplace(what, Since()); }
    // When what was first seen, in ms after the settlement.
    qint64 When(const std::string& what) const {
        auto it = seen.lower_bound(what);
        return it == seen.end() || it->first != what ? kNever : it->second;
    }

    // Pump ticks until ms after the settlement: each tick runs the prize side's steps in the
    // pump's order while their flags are set, then notes what appeared and went.
    void TickTo(qint64 ms) {
        PumpSteps& steps = fixture.app.pump.Steps();
        while (Since() + Pump::kTickMs <= ms) {
            clock.Advance(Pump::kTickMs);
            if (prize.JadeShown)
                steps.HideJadeShow();
            if (prize.ScoreDue)
                steps.ShowScoreAfterPrize();
            if (prize.ReadyDue)
                steps.SendReadyAfterPrize();
            Observe();
        }
    }

    void Observe() {
        if (fixture.app.records.ScoreIfCreated() && fixture.app.records.Score().isVisible())
            Note("sheet");
        if (form.APNG_Jadefinish.isVisible())
            Note("award");
        else if (When("award") != kNever)
            Note("award hidden");
        for (const GamePacket& packet : Queued())
            if (MessageType(packet) == MSG_SEAT_STATUS) {
                Note("ready");
                ready.push_back(packet);
            }
    }

    std::vector<GamePacket> Queued() {
        std::vector<GamePacket> packets;
        while (HeldBytes(state.net.sendRing) >= kPacketSize)
            packets.push_back(TakePacket(state.net.sendRing));
        return packets;
    }

    void NoticeAt(qint64 ms, double ownPrize, const QString& jade) {
        TickTo(ms);
        ApplyPrizeNotice(fixture.app.prize, ownPrize, jade);
        Observe();
    }

    // The press comes between two ticks.
    void PressAt(qint64 ms) {
        TickTo(ms);
        QTest::mouseClick(&form.AnNiu[kStartButton], Qt::LeftButton);
        Observe();
    }

    // The between-hands clock runs out between two ticks.
    void ClockEndsAt(qint64 ms) {
        TickTo(ms);
        state.session.SessionReady = true;
        state.clock.NextHandClock = true;
        state.clock.NextHandMark = 0;
        state.clock.TurnSecondsLeft = 0;
        fixture.app.pump.Steps().betweenHandsClock();
        Observe();
    }

    TableFixture fixture{kLargeTableScreen};
    ManualClock& clock = fixture.clock;
    ClientState& state = fixture.state;
    PrizeState& prize = state.prize;
    MainForm& form = fixture.form;
    bool bannerShown = false;
    std::multimap<std::string, qint64> seen;
    std::vector<GamePacket> ready;
};

class AfterHandSequenceTest : public testing::Test, protected AfterHandRun {};

// Without a press: the award for five seconds from the notice, then the own prize's roll or else
// the sheet; the roll's own end shows the sheet, so the sequence keeps it due meanwhile. No ready
// message ever goes out.
TEST(AfterHandSequence, WithoutAPressTheAwardTheRollAndTheSheetFollowEachOther) {
    struct Case {
        const char* jade;
        double ownPrize;
        qint64 award, awardHidden, roll, sheet;
    };
    const Case cases[] = {
        {"0", 999, kNever, kNever, kNever, 2050},
        {"3", 500, 300, 5300, kNever, 5300},
        {"0", 1000, kNever, kNever, 2050, kNever},
        {"12", 2500, 300, 5300, 5300, kNever},
    };
    for (const Case& c : cases) {
        AfterHandRun run;
        run.NoticeAt(300, c.ownPrize, QString::fromLatin1(c.jade));
        run.TickTo(20000);
        const std::string name = std::string(c.jade) + " / " + std::to_string(c.ownPrize);
        EXPECT_EQ(run.When("award"), c.award) << name;
        EXPECT_EQ(run.When("award hidden"), c.awardHidden) << name;
        EXPECT_EQ(run.When("roll"), c.roll) << name;
        EXPECT_EQ(run.When("sheet"), c.sheet) << name;
        EXPECT_EQ(run.prize.ScoreDue, c.sheet == kNever) << name;
        EXPECT_EQ(run.seen.count("roll"), c.roll == kNever ? 0u : 1u) << name;
        EXPECT_EQ(run.When("ready"), kNever) << name;
    }
}

TEST_F(AfterHandSequenceTest, TheSheetShowsCentredOverTheMainWindow) {
    ScoreForm& score = fixture.app.records.Score();
    score.move(0, 0);
    TickTo(2000);
    EXPECT_FALSE(score.isVisible()) << "the sheet waits more than two seconds";
    TickTo(2050);
    ASSERT_TRUE(score.isVisible());
    EXPECT_FALSE(prize.ScoreDue);
    const QRect main = form.frameGeometry();
    EXPECT_EQ(score.pos(), QPoint((main.width() - score.width()) / 2 + main.left(),
                                  (main.height() - score.height()) / 2 + main.top()));
}

// The start button's cases: whatever is pending is shown in two-second steps after the press,
// then the ready message goes out.
TEST(AfterHandSequence, AfterAPressPendingDisplaysComeInTwoSecondStepsThenTheReady) {
    struct Case {
        const char* name;
        qint64 noticeAt;
        double ownPrize;
        const char* jade;
        qint64 pressAt;
        std::map<std::string, qint64> expected;
    };
    const Case cases[] = {
        {"nothing pending", kNever, 0, "0", 500, {{"sheet", 2500}, {"ready", 4500}}},
        {"during the award with a prize due",
         300,
         1500,
         "7",
         1000,
         {{"award hidden", 2050},
          {"roll", 2050},
          {"settle", 3000},
          {"sheet", 5000},
          {"ready", 7000}}},
        {"during the roll",
         300,
         1500,
         "0",
         3000,
         {{"roll", 2050},
          {"settle", 3000},
          {"banner hidden", 5000},
          {"sheet", 5000},
          {"ready", 7000}}},
        {"a prize notice after the sheet",
         kNever,
         1500,
         "0",
         10000,
         {{"sheet", 2050}, {"settle", 10000}, {"banner hidden", 12000}, {"ready", 12000}}},
    };
    for (const Case& c : cases) {
        AfterHandRun run;
        if (c.noticeAt != kNever)
            run.NoticeAt(c.noticeAt, c.ownPrize, QString::fromLatin1(c.jade));
        else if (c.ownPrize > 0)
            run.NoticeAt(3000, c.ownPrize, QString::fromLatin1(c.jade));
        run.PressAt(c.pressAt);
        run.TickTo(20000);
        for (const auto& [what, at] : c.expected)
            EXPECT_EQ(run.When(what), at) << c.name << ": " << what;
        EXPECT_EQ(run.seen.count("roll"), c.expected.count("roll")) << c.name;
        EXPECT_EQ(run.ready, std::vector{BuildReadyPacket(2)}) << c.name;
        EXPECT_FALSE(run.prize.ReadyDue || run.prize.ScoreDue || run.prize.MyPrizeDue) << c.name;
        EXPECT_FALSE(run.form.APNG_Jadefinish.isVisible()) << c.name;
    }
}

// Two notices during one hand, in any order, with a jade text longer or shorter than the one on
// show: the press or the clock's end still sends the ready message, once.
TEST(AfterHandSequence, WhateverTheNoticesAPressOrTheClocksEndSendsOneReady) {
    struct Notice {
        qint64 at;
        double ownPrize;
        const char* jade;
    };
    const struct {
        const char* name;
        std::vector<Notice> notices;
    } cases[] = {
        {"award, then a longer zero", {{300, 0, "3"}, {600, 0, "00"}}},
        {"award, then a longer award", {{300, 0, "3"}, {600, 0, "12"}}},
        {"award, then a shorter zero", {{300, 0, "12"}, {600, 0, "0"}}},
        {"zero, then an award", {{300, 0, "00"}, {600, 0, "3"}}},
        {"award, then a prize with a longer zero", {{300, 0, "3"}, {600, 1500, "00"}}},
    };
    for (const auto& c : cases) {
        for (const bool press : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (press ? ", pressed" : ", the clock's end"));
            AfterHandRun run;
            for (const Notice& notice : c.notices)
                run.NoticeAt(notice.at, notice.ownPrize, QString::fromLatin1(notice.jade));
            if (press)
                run.PressAt(1000);
            else
                run.ClockEndsAt(1000);
            run.TickTo(20000);
            EXPECT_EQ(run.ready, std::vector{BuildReadyPacket(2)});
            EXPECT_FALSE(run.prize.ReadyDue || run.prize.JadeActive);
            EXPECT_FALSE(run.form.APNG_Jadefinish.isVisible());
        }
    }
}

// Stopped during the award, the digits keep their places and values; the award itself stays
// until its five seconds are up.
TEST_F(AfterHandSequenceTest, APressDuringTheAwardStopsItsDigitsButLeavesItOnScreen) {
    NoticeAt(300, 0, QStringLiteral("305"));
    const double left = form.APNG_JadeNum[2].Left();
    PressAt(1000);
    EXPECT_FALSE(prize.JadeActive);
    EXPECT_TRUE(prize.JadeShown);
    EXPECT_TRUE(form.APNG_Jadefinish.isVisible());
    EXPECT_EQ(form.APNG_JadeNum[2].Frame(), 5);
    EXPECT_EQ(form.APNG_JadeNum[2].Left(), left);
    EXPECT_TRUE(form.APNG_JadeNum[0].isVisible());
    TickTo(20000);
    EXPECT_EQ(When("sheet"), 3000);
    EXPECT_EQ(When("award hidden"), 5000) << "the ready message takes it away";
    EXPECT_EQ(When("ready"), 5000);
}

TEST_F(AfterHandSequenceTest, TheSeatIsReadWhenTheMessageIsBuilt) {
    PressAt(500);
    state.seats[0].SeatMask = 8;
    TickTo(5000);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0], BuildReadyPacket(8));
    EXPECT_EQ(ready[0][6], 8);
    EXPECT_EQ(ready[0][15], 1);
    EXPECT_TRUE(state.net.SendPending);
}

TEST_F(AfterHandSequenceTest, ArmingAgainRestartsTheWait) {
    TickTo(3000); // the sheet is out of the way
    fixture.app.afterHand.StopJadeNum();
    TickTo(4500);
    fixture.app.afterHand.StopJadeNum();
    TickTo(10000);
    EXPECT_EQ(When("ready"), 6500);
    EXPECT_EQ(ready.size(), 1u);
}

// A ready armed at one table never reaches the next: the leave drops it with the rest of the
// session, and nothing the sequence still holds sends it later.
TEST_F(AfterHandSequenceTest, NoReadyAfterALeave) {
    PressAt(500);
    ASSERT_TRUE(prize.ReadyDue);
    fixture.app.leave.ResetSession();
    EXPECT_FALSE(prize.ReadyDue);
    TickTo(10000);
    EXPECT_TRUE(ready.empty());
    EXPECT_EQ(When("sheet"), kNever) << "the leave dropped the sheet too";
}

} // namespace
} // namespace corvana::test
