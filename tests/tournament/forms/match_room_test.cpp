// The match room on the assembled client: every room takes the ordinary layout at start-up, and
// the match-table message keeps its seats and starts the seat assignment again, or stops where
// a number is out of range and leaves the rest undone.
#include "support/table_fixture.h"
#include "tournament/forms/match_room.h"

#include <cstring>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Writes value as four bytes, least significant first, starting at byte offset at.
void PutI32(GamePacket& packet, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        packet[static_cast<size_t>(at + i)] = static_cast<quint8>(value >> (8 * i));
}

// A match-table message for table 12 with count seat records named p1, p2..., the records the
// count leaves out filled all the same.
GamePacket MatchTable(quint32 count, quint32 table = 12) {
    // The packet starts zeroed, so every byte the helper does not write is zero, including the
    // tail of each name.
    GamePacket packet{};
    packet[kTypeByte] = MSG_MATCH_TABLE;
    // The table number goes at offset 16 and the seat count at offset 24. Bytes 20 to 23 stay zero
    // here; the "unused number" case writes into them.
    PutI32(packet, 16, table);
    PutI32(packet, 24, count);
    // All four seat records are always written, whatever count says, so count alone decides how
    // many the client reads. Asking for five still leaves only four records in the packet.
    for (int i = 0; i < 4; ++i) {
        // Each record is 28 bytes from offset 28: the name at +0, the score at +20 and the sort at
        // +24. The third record's score therefore sits at 28 + 56 + 20 = 104.
        const int at = 28 + 28 * i;
        const QByteArray name = "p" + QByteArray::number(i + 1);
        std::memcpy(packet.data() + at, name.constData(), static_cast<size_t>(name.size()));
        // Record i gets score 1000 + i and sort 4 - i, so records 0 to 3 carry 1000..1003 and
        // 4..1, which FourSeatsAreKeptInTheirOrder checks.
        PutI32(packet, at + 20, static_cast<quint32>(1000 + i));
        PutI32(packet, at + 24, static_cast<quint32>(4 - i));
    }
    return packet;
}

class MatchRoomTest : public testing::Test {
protected:
    // Gives the table a non-zero seated count, a mask on every seat and an "old" table caption, so
    // a case can tell whether the message reset the seats and wrote the table number.
    void SeatTheTable() {
        table.state.hand.SeatedCount = 3;
        for (int seat = 0; seat < 4; ++seat)
            table.state.seats[seat].SeatMask = static_cast<quint8>(1 << seat);
        table.form.lbl_matchinfo[2].setCaption(QStringLiteral("old"));
    }
    // True only when the seated count is zero and every seat's mask is zero.
    bool SeatsReset() const {
        bool reset = table.state.hand.SeatedCount == 0;
        for (const SeatRecord& seat : table.state.seats)
            reset = reset && seat.SeatMask == 0;
        return reset;
    }
    // Counts the stored seat records that have a non-empty name.
    int StoredSeats() const {
        int stored = 0;
        for (const MatchSeat& seat : table.state.match.MatchSeatInfo)
            stored += seat.username.isEmpty() ? 0 : 1;
        return stored;
    }

    TableFixture table{kLargeTableScreen};
};

TEST_F(MatchRoomTest, TheMatchTableMessage) {
    struct Case {
        const char* what;
        GamePacket packet;
        int stored;
        bool done; // table number written and seats reset
    };
    GamePacket badScore = MatchTable(4);
    // Only the third record is spoiled: the first two are stored before the handler stops, giving
    // 2 stored.
    PutI32(badScore, 28 + 56 + 20, 0x80000000); // the third record's score
    GamePacket badUnused = MatchTable(4);
    // Only the otherwise zero field between the table number and the count is spoiled. The handler
    // stops before storing any seat.
    PutI32(badUnused, 20, 40000);
    const Case cases[] = {
        {"four seats", MatchTable(4), 4, true},
        {"no seat", MatchTable(0), 0, true},
        {"five seats", MatchTable(5), 4, false},
        {"a score past its range", badScore, 2, false},
        {"a table number past 32767", MatchTable(4, 32768), 0, false},
        {"the unused number past 32767", badUnused, 0, false},
        {"a count past 32767", MatchTable(0x10000), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the stored seats so a case's count never includes names left by the case before.
        table.state.match.MatchSeatInfo = {};
        SeatTheTable();
        table.Receive(c.packet);
        EXPECT_EQ(StoredSeats(), c.stored);
        EXPECT_EQ(SeatsReset(), c.done);
        // "12" is MatchTable's default table number. Every case that stops early keeps the "old"
        // caption.
        EXPECT_EQ(table.form.lbl_matchinfo[2].Caption(),
                  c.done ? QStringLiteral("12") : QStringLiteral("old"));
    }
}

TEST_F(MatchRoomTest, FourSeatsAreKeptInTheirOrder) {
    table.Receive(MatchTable(4));
    for (int i = 0; i < 4; ++i) {
        const MatchSeat& seat = table.state.match.MatchSeatInfo[static_cast<size_t>(i)];
        EXPECT_EQ(seat.username, QStringLiteral("p%1").arg(i + 1));
        EXPECT_EQ(seat.match_score, 1000 + i);
        EXPECT_EQ(seat.match_sort, 4 - i);
    }
}

// Each widget first gets the opposite of the ordinary layout, so every check below shows it
// changed by ShowMainFormByMatchType with type 1.
TEST_F(MatchRoomTest, EveryRoomTakesTheOrdinaryLayout) {
    MainForm& form = table.form;
    form.Pic_prize.hide();
    form.pic_matchinfo.show();
    form.lbl_matchtime.setCaption(QStringLiteral("9"));
    form.lbl_matchtime.show();
    for (int seat = 0; seat < 4; ++seat) {
        form.lbl_score[seat].show();
        form.lbl_sort[seat].show();
        form.Cash[seat].hide();
        form.Level[seat].hide();
    }
    ShowMainFormByMatchType(form, 1);
    EXPECT_FALSE(form.Pic_prize.isHidden());
    EXPECT_TRUE(form.pic_matchinfo.isHidden());
    EXPECT_TRUE(form.lbl_matchtime.isHidden());
    // The match-time label is emptied as well as hidden.
    EXPECT_EQ(form.lbl_matchtime.Caption(), QString());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(form.lbl_score[seat].isHidden()) << seat;
        EXPECT_TRUE(form.lbl_sort[seat].isHidden()) << seat;
        EXPECT_FALSE(form.Cash[seat].isHidden()) << seat;
        EXPECT_FALSE(form.Level[seat].isHidden()) << seat;
    }
}

} // namespace
} // namespace corvana::test
