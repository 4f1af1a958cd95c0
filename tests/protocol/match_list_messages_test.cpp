// The run list, next-run and ranking-page messages as the server writes them: entries and rows
// that lie past the packet's end are refused where they are taken, start times with their top
// bit set mean no start, and every other 32-bit or 16-bit number outside its range is refused.
#include "platform/handler_fault.h"
#include "platform/text_codec.h"
#include "protocol/match_list_messages.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

TEST(MatchListMessage, EntriesCarryTheirFieldsAndAMissingStart) {
    ServerPacket list(MSG_MATCH_LIST);
    // Entry 1's start of -1 becomes no start, while entry 2's start of 0 is a real start; 32767 is
    // the largest pool base accepted.
    list.Set("n", 3)
        .Set("cid", 0, 101)
        .Set("start", 0, 3600)
        .Set("duration", 0, 1800)
        .Set("poolBase", 0, 500)
        .Set("cid", 1, 102)
        .Set("start", 1, -1)
        .Set("duration", 1, 60)
        .Set("poolBase", 1, 32767)
        .Set("cid", 2, 103)
        .Set("start", 2, 0)
        .Set("duration", 2, 0)
        .Set("poolBase", 2, 0);
    const MatchListMessage m = DecodeMatchListMessage(list);
    ASSERT_EQ(m.runs.Count(), 3);
    const struct {
        qint32 cid;
        std::optional<qint32> start;
        qint32 duration;
        qint16 poolBase;
    } expected[] = {{101, 3600, 1800, 500}, {102, std::nullopt, 60, 32767}, {103, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const MatchListEntry& entry = m.runs.At(i);
        EXPECT_EQ(entry.CId.Get(), expected[i].cid);
        // STime is compared as an optional, so a missing start and a start of 0 stay distinct.
        EXPECT_EQ(entry.STime, expected[i].start);
        EXPECT_EQ(entry.Duration.Get(), expected[i].duration);
        EXPECT_EQ(entry.PoolBase.Get(), expected[i].poolBase);
    }
}

TEST(MatchListMessage, OutOfRangeNumbersAreRefusedOnlyWhereTaken) {
    const struct {
        const char* name;
        const char* field;
        qint64 value;
    } cases[] = {
        {"negative run id", "cid", -5},
        {"negative duration", "duration", 0x80000000LL},
        {"pool base above 32767", "poolBase", 0x8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerPacket list(MSG_MATCH_LIST);
        list.Set("n", 1).Set("cid", 0, 7).Set("duration", 0, 9).Set("poolBase", 0, 3);
        // Each case overwrites one of three otherwise valid fields with a value outside its range.
        list.Set(c.field, 0, c.value);
        const MatchListMessage m = DecodeMatchListMessage(list);
        const MatchListEntry& entry = m.runs.At(0);
        // Each negated IsValid adds 1 as an int, so a total of exactly one means the bad value was
        // refused only in its own field.
        const int refused =
            !entry.CId.IsValid() + !entry.Duration.IsValid() + !entry.PoolBase.IsValid();
        EXPECT_EQ(refused, 1);
    }
}

TEST(MatchListMessage, TheCountNeverReadsPastThePacket) {
    for (const int n : {18, 19, 255}) {
        SCOPED_TRACE(n);
        ServerPacket list(MSG_MATCH_LIST);
        // Entry 17 is the last entry that fits, and counts of 18, 19 and 255 all exercise it.
        list.Set("n", n).Set("cid", 17, 118).Set("poolBase", 17, 9);
        const MatchListMessage m = DecodeMatchListMessage(list);
        // Count reports n as written, even 255; the cut happens only in At.
        EXPECT_EQ(m.runs.Count(), n);
        EXPECT_EQ(m.runs.At(17).CId.Get(), 118); // bytes 255..268, the last that fit
        EXPECT_EQ(m.runs.At(17).PoolBase.Get(), 9);
        if (n > 18) {
            // Entry 18 would lie past the packet's end, so At throws there instead of reading.
            EXPECT_THROW(m.runs.At(18), HandlerFault);
        }
    }
}

TEST(NextRunMessage, ANegativeStartIsNoNextMatchAndTheDurationIsChecked) {
    const struct {
        qint64 start;
        qint64 duration;
        std::optional<qint32> next;
        bool durationValid;
    } cases[] = {
        {7200, 1800, 7200, true},
        {-1, 1800, std::nullopt, true},
        {0x80000000LL, 5, std::nullopt, true},
        {60, -2, 60, false},
    };
    // A start with the top bit set, -1 or 0x80000000, means no next run. A bad duration is refused
    // without touching the start, as the last case shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const NextRunMessage m = DecodeNextRunMessage(ServerPacket(MSG_MATCH_NEXT_RUN)
                                                          .Set("cid", 101)
                                                          .Set("start", c.start)
                                                          .Set("duration", c.duration));
        EXPECT_EQ(m.CId.Get(), 101);
        EXPECT_EQ(m.NextStart, c.next);
        EXPECT_EQ(m.NextDuration.IsValid(), c.durationValid);
    }
}

TEST(RankPageMessage, RowsCarryNamesAndScores) {
    // first is read as an unsigned 16-bit value with no validity check, so 65535 comes back as is;
    // row 1's score of -3 is refused.
    const RankPageMessage m = DecodeRankPageMessage(ServerPacket(MSG_MATCH_RANK_PAGE)
                                                        .Set("cid", 102)
                                                        .Set("start", 3600)
                                                        .Set("first", 65535)
                                                        .Set("count", 2)
                                                        .Set("name", 0, QStringLiteral("东风"))
                                                        .Set("score", 0, 940)
                                                        .Set("name", 1, QStringLiteral("west"))
                                                        .Set("score", 1, -3));
    EXPECT_EQ(m.CId.Get(), 102);
    EXPECT_EQ(m.STime.Get(), 3600);
    EXPECT_EQ(m.first, 65535);
    EXPECT_EQ(m.count.Get(), 2);
    EXPECT_EQ(m.rows.At(0).RankName, QStringLiteral("东风"));
    EXPECT_EQ(m.rows.At(0).RankScore.Get(), 940);
    EXPECT_EQ(m.rows.At(1).RankName, QStringLiteral("west"));
    EXPECT_FALSE(m.rows.At(1).RankScore.IsValid());
}

TEST(RankPageMessage, ANameStopsAtItsFieldUnlessACharacterStraddlesIt) {
    const QString full(32, u'a');
    ServerPacket page(MSG_MATCH_RANK_PAGE);
    // Row 0's score bytes are non-zero, so a 32-byte name that ran on past its field would take
    // them in.
    page.Set("count", 2).Set("name", 0, full).Set("score", 0, 0x41414141);
    // row 1: 31 bytes and a double-byte character whose second byte is the score's first
    page.Set("name", 1, QString(31, u'b')).SetByte(95, 0xB1).Set("score", 1, 0xA1);
    const RankPageMessage m = DecodeRankPageMessage(page);
    EXPECT_EQ(m.rows.At(0).RankName, full);
    EXPECT_EQ(m.rows.At(0).RankScore.Get(), 0x41414141);
    EXPECT_EQ(m.rows.At(1).RankName, QString(31, u'b') + FromGbk(QByteArray("\xB1\xA1")));
    EXPECT_EQ(m.rows.At(1).RankScore.Get(), 0xA1);
}

TEST(RankPageMessage, CountsBeyondThePacketOrSixteenBitsAreRefused) {
    const struct {
        qint64 count;
        bool countValid;
        int lastRow; // the last row the packet holds, -1 none
    } cases[] = {{6, true, 5}, {7, true, 5}, {32767, true, 5}, {0x8000, false, -1}, {0, true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const RankPageMessage m =
            DecodeRankPageMessage(ServerPacket(MSG_MATCH_RANK_PAGE).Set("count", c.count));
        EXPECT_EQ(m.count.IsValid(), c.countValid);
        if (c.lastRow >= 0) {
            EXPECT_NO_THROW(m.rows.At(c.lastRow));
        }
        // lastRow + 1 is row 0 when lastRow is -1, so the no-row cases check that even the first
        // row throws.
        EXPECT_THROW(m.rows.At(c.lastRow + 1), HandlerFault);
    }
}

} // namespace
} // namespace corvana
