// The coin messages: the 64-bit amount read whole and the change kept within 0 and the largest
// count.
#include "protocol/coins_messages.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>
#include <limits>

namespace corvana {
namespace {

using test::ServerPacket;

// The largest unsigned 64-bit count, the ceiling that additions stop at.
constexpr quint64 kMax = std::numeric_limits<quint64>::max();

struct ChangeCase {
    quint64 coins;
    bool subtract;
    quint64 amount;
    quint64 after;
};

// Subtracting too much stops at 0: 100 - 101 gives 0. Adding too much stops at kMax: (kMax - 1) +
// 2 gives kMax. The case 2^53 + 1 would come out as 2^53 if the value passed through a double, so
// the arithmetic stays in integers.
TEST(CoinsMessages, AChangeStaysBetweenZeroAndTheLargestCount) {
    const ChangeCase cases[] = {
        {100, false, 23, 123},      {100, true, 23, 77},
        {100, true, 100, 0},        {100, true, 101, 0},
        {0, true, kMax, 0},         {0, false, kMax, kMax},
        {kMax - 1, false, 1, kMax}, {kMax - 1, false, 2, kMax},
        {kMax, true, kMax - 1, 1},  {(quint64{1} << 53) + 1, false, 0, (quint64{1} << 53) + 1},
    };
    for (const ChangeCase& c : cases)
        EXPECT_EQ(ApplyCoinChange(c.coins, {.Subtract = c.subtract, .Amount = c.amount}), c.after)
            << c.coins << (c.subtract ? " - " : " + ") << c.amount;
}

TEST(CoinsMessages, TheAmountIsReadWholeAndAnySignByteOtherThanZeroSubtracts) {
    // Signs 1 and 255 both subtract, so any nonzero sign byte counts, not just 1.
    for (const int sign : {0, 1, 255}) {
        const MyCoinsMessage mine =
            DecodeMyCoinsMessage(ServerPacket(MSG_MY_COINS)
                                     .Set("sign", sign)
                                     .Set("amount", -1) // all 64 bits set
                                     .Set("text", QStringLiteral("得到%d金币")));
        EXPECT_EQ(mine.Change.Amount, kMax);
        EXPECT_EQ(mine.Change.Subtract, sign != 0);
        EXPECT_EQ(mine.Text, QStringLiteral("得到%d金币"));
    }
}

TEST(CoinsMessages, ThePlayersAccountEndsAtByte41) {
    // 9007199254740993 is 2^53 + 1, so an exact amount shows no precision was lost. The 'z' at
    // byte 42 must not join the 17-character uid, which shows the account field ends at byte 41.
    const PlayerCoinsMessage theirs =
        DecodePlayerCoinsMessage(ServerPacket(MSG_PLAYER_COINS)
                                     .Set("amount", 9007199254740993)
                                     .Set("uid", QStringLiteral("abcdefghijklmnopq"))
                                     .SetByte(42, 'z'));
    EXPECT_EQ(theirs.Change.Amount, 9007199254740993u);
    EXPECT_EQ(theirs.uid, QStringLiteral("abcdefghijklmnopq"));
}

} // namespace
} // namespace corvana
