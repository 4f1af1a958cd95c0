#include "protocol/packet_rings.h"
#include "protocol/seating_messages.h"
#include "records/forms/score_form.h"
#include "records/ready_sequence.h"
#include "records/records_windows.h"
#include "records/settle_table.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// The ready sequence on the table window, stepped as the pump steps it while ReadyDue is set.
class ReadySequenceTest : public testing::Test, protected SettleTable {
protected:
    ReadySequenceTest() {
        table.state.seats[0].SeatMask = 2;
        clock.Advance(10000);
    }

    // Pump ticks until ms have passed; the ms since the start at which the step sent.
    std::optional<qint64> TickFor(qint64 ms) {
        for (qint64 waited = 0; waited < ms; waited += 50) {
            clock.Advance(50);
            if (!table.state.prize.ReadyDue)
                continue;
            SendReadyAfterPrize(settle);
            if (!table.state.prize.ReadyDue)
                return clock.NowMs() - 10000;
        }
        return std::nullopt;
    }

    std::vector<GamePacket> Queued() {
        std::vector<GamePacket> packets;
        while (HeldBytes(table.state.net.sendRing) >= kPacketSize)
            packets.push_back(TakePacket(table.state.net.sendRing));
        return packets;
    }
};

TEST_F(ReadySequenceTest, TheReadyMessageGoesOutTwoSecondsAfterArmingWithTheSeatOfThen) {
    StopJadeNum(settle);
    EXPECT_TRUE(table.state.prize.ReadyDue);
    table.state.seats[0].SeatMask = 8; // seated again before the message is built
    EXPECT_EQ(TickFor(3000), 2000);
    EXPECT_EQ(Queued(), std::vector{BuildReadyPacket(8)});
    EXPECT_TRUE(table.state.net.SendPending);
}

TEST_F(ReadySequenceTest, ASheetStillDueIsShownFirstAndTheMessageFollowsTwoSecondsLater) {
    table.state.prize.ScoreDue = true;
    StopJadeNum(settle);
    EXPECT_FALSE(TickFor(2000));
    EXPECT_TRUE(records.Score().isVisible());
    EXPECT_FALSE(table.state.prize.ScoreDue);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(TickFor(3000), 4000);
    EXPECT_EQ(Queued(), std::vector{BuildReadyPacket(2)});
}

TEST_F(ReadySequenceTest, ArmingAgainRestartsTheWait) {
    StopJadeNum(settle);
    EXPECT_FALSE(TickFor(1500));
    StopJadeNum(settle);
    EXPECT_EQ(TickFor(3000), 3500);
    EXPECT_EQ(Queued().size(), 1u);
}

} // namespace
} // namespace corvana::test
