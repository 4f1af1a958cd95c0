// The goods list and update as the server writes them: counts beyond what fits in one packet
// are cut, never read past its end.
#include "protocol/goods_messages.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

// A count whose top byte is 0x80 or more is refused where it is taken.
TEST(GoodsListMessage, ReadsEachEntryAtItsSixByteSlot) {
    // Each entry is a two-byte id and a four-byte signed count. -7 is stored but refused, and
    // 0x7FFFFFFF is the largest count accepted.
    const GoodsListMessage message = DecodeGoodsListMessage(ServerPacket(MSG_GOODS_LIST)
                                                                .Set("n", 3)
                                                                .Set("id", 0, 3)
                                                                .Set("count", 0, 250)
                                                                .Set("id", 1, 0xFFFF)
                                                                .Set("count", 1, -7)
                                                                .Set("id", 2, 0x1234)
                                                                .Set("count", 2, 0x7FFFFFFF)
                                                                .Set("id", 3, 99)); // beyond n
    ASSERT_EQ(message.Entries.size(), 3u);
    EXPECT_EQ(message.Entries[0].Id, 3);
    EXPECT_EQ(message.Entries[0].Count.Get(), 250);
    EXPECT_EQ(message.Entries[1].Id, 0xFFFF);
    // Decoding never throws for a bad count; the HandlerFault surfaces only when a handler calls
    // Get on it.
    EXPECT_FALSE(message.Entries[1].Count.IsValid());
    EXPECT_THROW(message.Entries[1].Count.Get(), HandlerFault);
    EXPECT_EQ(message.Entries[2].Id, 0x1234);
    EXPECT_EQ(message.Entries[2].Count.Get(), 0x7FFFFFFF);
}

// n is the count byte written into the packet, and entries is the size the decoder must produce
// after cutting.
struct ListCountCase {
    int n;
    size_t entries;
};

class GoodsListCount : public testing::TestWithParam<ListCountCase> {};

TEST_P(GoodsListCount, IsCutToTheEntriesInsideThePacket) {
    ServerPacket packet(MSG_GOODS_LIST);
    packet.Set("n", GetParam().n);
    // The last slot that fits ends at byte 268.
    packet.Set("id", kMaxGoodsListEntries - 1, 77).Set("count", kMaxGoodsListEntries - 1, 5);
    const GoodsListMessage message = DecodeGoodsListMessage(packet);
    ASSERT_EQ(message.Entries.size(), GetParam().entries);
    // The last slot's values are checked only when all kMaxGoodsListEntries slots are decoded;
    // with fewer, the entry at that index is not read.
    if (GetParam().entries == kMaxGoodsListEntries) {
        EXPECT_EQ(message.Entries.back().Id, 77);
        EXPECT_EQ(message.Entries.back().Count.Get(), 5);
    }
}

// 41 and 42 pass through unchanged, while 43 and the largest byte value, 255, are both cut to 42,
// the number of slots that fit before the packet ends.
INSTANTIATE_TEST_SUITE_P(Counts, GoodsListCount,
                         testing::Values(ListCountCase{0, 0}, ListCountCase{41, 41},
                                         ListCountCase{42, 42}, ListCountCase{43, 42},
                                         ListCountCase{255, 42}));

TEST(GoodsUpdateMessage, ReadsTheIdAndTheNewCount) {
    const GoodsUpdateMessage message = DecodeGoodsUpdateMessage(
        ServerPacket(MSG_GOODS_UPDATE).Set("id", 0xABCD).Set("count", 123456789));
    EXPECT_EQ(message.Goods.Id, 0xABCD);
    EXPECT_EQ(message.Goods.Count.Get(), 123456789);
    // Both values have the top bit set; the decode still succeeds and only Get throws.
    for (const qint64 negative : {-1LL, -2147483648LL}) {
        const GoodsUpdateMessage refused = DecodeGoodsUpdateMessage(
            ServerPacket(MSG_GOODS_UPDATE).Set("id", 3).Set("count", negative));
        EXPECT_THROW(refused.Goods.Count.Get(), HandlerFault) << negative;
    }
}

} // namespace
} // namespace corvana
