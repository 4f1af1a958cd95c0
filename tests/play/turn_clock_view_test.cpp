/*
 * Drives BetweenHandsClockTick on a dealt table whose between-hands clock has one second left,
 * recording the two step hooks in the order they run. Each case sets whether the table is already
 * prepared and whether a shuffle is wanted and deferred. Ticks at fixed milliseconds then check
 * that the clock runs out once at 2000 ms, hides its picture and number, and prepares the table
 * and shows the waiting shuffle only where the case needs it.
 */
#include "play/turn_clock_view.h"
#include "protocol/packet_rings.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

struct NextHandCase {
    const char* name;
    bool tablePrepared;
    bool shuffleWanted;
    bool shuffleDeferred;
};

// A dealt table whose hand has been settled: the between-hands clock runs on its last second.
class BetweenHandsClock : public testing::TestWithParam<NextHandCase> {
protected:
    BetweenHandsClock() {
        ClientState& state = table.state;
        state.seats[0].SeatMask = 1;
        table.Receive(test::DealPacket(test::SampleDeal(), 77));
        state.session.SessionReady = true;
        // With NextHandMark at 0 and one second left, the tick at 1000 ms shows 0 and the tick at
        // 2000 ms runs the clock out.
        state.clock.NextHandClock = true;
        state.clock.NextHandMark = 0;
        state.clock.TurnSecondsLeft = 1;
        // The start button is unblocked and the clock's picture and number are shown beforehand,
        // so the test can see preparation block the button and the run-out hide both.
        state.table.AnNiuBlocked[kStartButton] = false;
        table.form.Time_Img.show();
        table.form.Number.show();
        // Each hook appends a label, so the test can check both that the hooks ran and their
        // order: records hidden first, then the ready step.
        steps.hideRecordsWindows = [this] { calls.push_back("hide records"); };
        steps.StopJadeNum = [this] { calls.push_back("ready"); };
    }

    void Tick(qint64 nowMs) { BetweenHandsClockTick(table.ctx, nowMs, steps); }

    test::TableFixture table{test::kLargeTableScreen};
    std::vector<std::string> calls;
    HookCheck hooks;
    NextHandSteps steps{hooks};
};

TEST_P(BetweenHandsClock, AtZeroPreparesTheTableOnceArmsTheReadyMessageAndShowsAWaitingShuffle) {
    const NextHandCase& c = GetParam();
    ClientState& state = table.state;
    MainForm& form = table.form;
    state.session.TablePrepared = c.tablePrepared;
    state.shuffle.ShuffleWanted = c.shuffleWanted;
    state.shuffle.ShuffleDeferred = c.shuffleDeferred;
    // A zeroed packet waits in the send ring so the test can see whether preparation empties the
    // ring.
    GamePacket queued{};
    QueuePacket(state.net.sendRing, queued);

    Tick(1000);
    EXPECT_TRUE(calls.empty()) << "one second was still on the clock";
    EXPECT_EQ(form.Number.Caption(), "0");
    Tick(1999);
    EXPECT_TRUE(calls.empty());
    // The run-out happens at exactly 2000 ms; the tick at 1999 ms does nothing.
    Tick(2000);
    EXPECT_EQ(calls, (std::vector<std::string>{"hide records", "ready"}));
    EXPECT_FALSE(state.clock.NextHandClock);
    EXPECT_FALSE(form.Time_Img.isVisible());
    EXPECT_FALSE(form.Number.isVisible());
    EXPECT_TRUE(state.session.TablePrepared);

    // Preparing the table blocks the start button on its normal picture, empties the hand and
    // drops what waited to be sent.
    const bool prepares = !c.tablePrepared;
    EXPECT_EQ(state.table.AnNiuBlocked[kStartButton], prepares);
    EXPECT_EQ(state.seats[0].CardCount == 0, prepares);
    EXPECT_EQ(HeldBytes(state.net.sendRing) == 0, prepares);
    if (prepares) {
        EXPECT_EQ(test::ImageOf(form.AnNiu[kStartButton].Picture()),
                  test::ResourceImage(state.pictures.AnNiuPicId[kStartNormalPicture]));
    }

    // The waiting shuffle is shown only when it was both wanted and deferred, and showing it
    // clears ShuffleWanted.
    const bool shuffles = c.shuffleWanted && c.shuffleDeferred;
    EXPECT_EQ(form.ImgShuffle.isVisible(), shuffles);
    EXPECT_EQ(form.TimerShuffle.Enabled(), shuffles);
    EXPECT_EQ(state.shuffle.ShuffleShown, shuffles);
    EXPECT_EQ(state.shuffle.ShuffleWanted, c.shuffleWanted && !shuffles);

    // Because the run-out cleared NextHandClock, a much later tick calls no hook again.
    Tick(5000);
    EXPECT_EQ(calls.size(), 2u) << "the clock ran out once";
}

INSTANTIATE_TEST_SUITE_P(Cases, BetweenHandsClock,
                         testing::Values(NextHandCase{"unprepared", false, false, false},
                                         NextHandCase{"prepared", true, false, false},
                                         NextHandCase{"shuffleWaiting", false, true, true},
                                         NextHandCase{"shuffleNotDeferred", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
