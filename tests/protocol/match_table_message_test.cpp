// The match-table message: its three numbers in 0..32767, four seat records whose names end at
// their 16 bytes, and scores and places refused past 2147483647.
#include "protocol/match_table_message.h"
#include "protocol/message_catalogue.h"

#include <cstring>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Starts from an all-zero packet with only the type byte set, so any field a test leaves unwritten
// decodes as zero and any name as empty.
GamePacket MatchTable() {
    GamePacket packet{};
    packet[kTypeByte] = MSG_MATCH_TABLE;
    return packet;
}

// Writes value little-endian over four bytes: packet[at] gets the low eight bits and packet[at +
// 3] the high eight. For example, 0x10000 puts 1 in packet[at + 2] and 0 in the other three.
void PutI32(GamePacket& packet, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        packet[static_cast<size_t>(at + i)] = static_cast<quint8>(value >> (8 * i));
}

TEST(MatchTableMessage, NumbersMustLieIn0To32767) {
    struct Case {
        quint32 value;
        bool valid;
    };
    // 32768 is the first value past the range. 0x10000 has all of its low 16 bits clear, so it is
    // refused only if the upper bytes are checked too. 0xFFFFFFFF has all bits set.
    const Case cases[] = {{0, true},      {12, true},       {32767, true},
                          {32768, false}, {0x10000, false}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) {
        for (int at : {16, 20, 24}) {
            GamePacket packet = MatchTable();
            PutI32(packet, at, c.value);
            const MatchTableMessage m = DecodeMatchTableMessage(packet);
            // Offset 16 holds tableNumber, 20 holds unused and 24 holds count.
            const CheckedValue<qint32>& field = at == 16   ? m.tableNumber
                                                : at == 20 ? m.unused
                                                           : m.count;
            EXPECT_EQ(field.IsValid(), c.valid) << at << " " << c.value;
            if (c.valid) {
                EXPECT_EQ(field.Get(), static_cast<qint32>(c.value));
            }
        }
    }
}

TEST(MatchTableMessage, SeatRecordsInOrder) {
    GamePacket packet = MatchTable();
    const char* names[] = {"east", "south", "west", "north"};
    for (int i = 0; i < 4; ++i) {
        // Seat records start at byte 28 and are 28 bytes apart. In each, the name is at +0, the
        // score at +20 and the place at +24, so seat 3 spans bytes 112 to 139.
        const int at = 28 + 28 * i;
        // No terminator is copied. The name ends at the first zero byte that MatchTable left
        // behind it.
        std::memcpy(packet.data() + at, names[i], std::strlen(names[i]));
        PutI32(packet, at + 20, static_cast<quint32>(100 * (i + 1)));
        PutI32(packet, at + 24, static_cast<quint32>(i + 1));
    }
    const MatchTableMessage m = DecodeMatchTableMessage(packet);
    for (int i = 0; i < 4; ++i) {
        const MatchSeatRecord& seat = m.seats[static_cast<size_t>(i)];
        EXPECT_EQ(seat.username, QString::fromLatin1(names[i]));
        EXPECT_EQ(seat.match_score.Get(), 100 * (i + 1));
        EXPECT_EQ(seat.match_sort.Get(), i + 1);
    }
}

TEST(MatchTableMessage, ANameTakesSixteenBytesAndNoMore) {
    GamePacket packet = MatchTable();
    std::memset(packet.data() + 28, 'a', 20); // the name and the four unread bytes after it
    const MatchTableMessage m = DecodeMatchTableMessage(packet);
    EXPECT_EQ(m.seats[0].username, QString(16, u'a'));
}

TEST(MatchTableMessage, ScoresAndPlacesPast2147483647AreRefused) {
    GamePacket packet = MatchTable();
    // Byte 76 is seat 1's score and holds one past the int32 maximum. Byte 108 is seat 2's place
    // and byte 132 is seat 3's score. Seat 1's place stays zero, so it must still decode as valid.
    PutI32(packet, 28 + 28 + 20, 0x80000000);
    PutI32(packet, 28 + 56 + 24, 0xFFFFFFFF);
    PutI32(packet, 28 + 84 + 20, 0x7FFFFFFF);
    const MatchTableMessage m = DecodeMatchTableMessage(packet);
    EXPECT_FALSE(m.seats[1].match_score.IsValid());
    EXPECT_TRUE(m.seats[1].match_sort.IsValid());
    EXPECT_FALSE(m.seats[2].match_sort.IsValid());
    // 0x7FFFFFFF is the largest value accepted.
    EXPECT_EQ(m.seats[3].match_score.Get(), 0x7FFFFFFF);
}

} // namespace
} // namespace corvana
