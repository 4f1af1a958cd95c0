// The sign-up count, pool, champion and reminder messages as the server writes them: the
// champion's nickname ends at its field, and numbers outside their range are refused.
#include "protocol/match_announce_messages.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

// count is refused above 32767 (0x8000 fails), and pool is refused when negative. Each case breaks
// at most one of them, so the other's validity is checked alongside.
TEST(SignUpCountMessage, CarriesTheRunItsCountAndPool) {
    const struct {
        qint64 count;
        qint64 pool;
        bool countValid;
        bool poolValid;
    } cases[] = {{12, 3000, true, true},
                 {32767, 0, true, true},
                 {0x8000, 5, false, true},
                 {1, -1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const SignUpCountMessage m = DecodeSignUpCountMessage(ServerPacket(MSG_MATCH_SIGNUP_COUNT)
                                                                  .Set("cid", 103)
                                                                  .Set("start", 7200)
                                                                  .Set("count", c.count)
                                                                  .Set("pool", c.pool));
        EXPECT_EQ(m.CId.Get(), 103);
        EXPECT_EQ(m.STime.Get(), 7200);
        EXPECT_EQ(m.count.IsValid(), c.countValid);
        EXPECT_EQ(m.pool.IsValid(), c.poolValid);
        // Get is called only on valid values, because an invalid one throws HandlerFault.
        if (c.countValid) {
            EXPECT_EQ(m.count.Get(), c.count);
        }
        if (c.poolValid) {
            EXPECT_EQ(m.pool.Get(), c.pool);
        }
    }
}

TEST(MatchPoolMessage, ANegativeRunOrStartIsRefused) {
    const MatchPoolMessage m = DecodeMatchPoolMessage(
        ServerPacket(MSG_MATCH_POOL).Set("cid", -7).Set("start", 0x80000000LL).Set("pool", 88));
    // -7 and 0x80000000 both have the top bit set, so both are refused, while the pool beside them
    // still reads.
    EXPECT_FALSE(m.CId.IsValid());
    EXPECT_FALSE(m.STime.IsValid());
    EXPECT_EQ(m.pool.Get(), 88);
}

TEST(MatchChampionMessage, TheNicknameEndsAtItsFieldAndThePrizeRunsToByte255) {
    // 32 characters fill the nickname field with no zero after them, so decoding must stop at the
    // field and not run into the prize.
    const QString fullName(32, u'n');
    const QString longPrize(200, u'p');
    const MatchChampionMessage m = DecodeMatchChampionMessage(ServerPacket(MSG_MATCH_CHAMPION)
                                                                  .Set("cid", 101)
                                                                  .Set("start", 60)
                                                                  .Set("nike", fullName)
                                                                  .Set("prize", longPrize));
    EXPECT_EQ(m.CId.Get(), 101);
    EXPECT_EQ(m.STime.Get(), 60);
    EXPECT_EQ(m.nike, fullName);
    EXPECT_EQ(m.prize, longPrize);

    // Non-ASCII text in both fields must decode back to the same characters through the packet's
    // text encoding.
    const MatchChampionMessage chinese =
        DecodeMatchChampionMessage(ServerPacket(MSG_MATCH_CHAMPION)
                                       .Set("nike", QStringLiteral("东风"))
                                       .Set("prize", QStringLiteral("1枚戒指+8000金币")));
    EXPECT_EQ(chinese.nike, QStringLiteral("东风"));
    EXPECT_EQ(chinese.prize, QStringLiteral("1枚戒指+8000金币"));
}

TEST(MatchRemindMessage, ANegativeNumberOfSecondsIsRefused) {
    // 300 reads back as written; the same field holding -1 still decodes but is marked invalid.
    EXPECT_EQ(
        DecodeMatchRemindMessage(ServerPacket(MSG_MATCH_REMIND).Set("seconds", 300)).seconds.Get(),
        300);
    EXPECT_FALSE(DecodeMatchRemindMessage(ServerPacket(MSG_MATCH_REMIND).Set("seconds", -1))
                     .seconds.IsValid());
}

} // namespace
} // namespace corvana
