/*
 * Checks HeadIndexOf's mapping from head codes to indices. It also checks that ClearLeftPlayer
 * empties a player decoded from a server packet while keeping the account and the name prefix.
 */
#include "protocol/message_catalogue.h"
#include "protocol/player_info_message.h"
#include "support/qt_printers.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

struct HeadCase {
    const char* code;
    int head;
};

class HeadIndex : public testing::TestWithParam<HeadCase> {};

// m1 to m10 give 0 to 9 and w1 to w10 give 10 to 19. Any other code gives 0, the same index as m1:
// a leading zero, a number past 10, trailing text or an empty code.
TEST_P(HeadIndex, MapsTheCodeOrFallsBackToTheFirstHead) {
    EXPECT_EQ(HeadIndexOf(QString::fromLatin1(GetParam().code)), GetParam().head);
}

INSTANTIATE_TEST_SUITE_P(Codes, HeadIndex,
                         testing::Values(HeadCase{"m1", 0}, HeadCase{"m9", 8}, HeadCase{"m10", 9},
                                         HeadCase{"w1", 10}, HeadCase{"w10", 19},
                                         HeadCase{"m11", 0}, HeadCase{"w11", 0}, HeadCase{"m0", 0},
                                         HeadCase{"m01", 0}, HeadCase{"mx", 0}, HeadCase{"m1x", 0},
                                         HeadCase{"x5", 0}, HeadCase{"m", 0}, HeadCase{"m100", 0},
                                         HeadCase{"w-1", 0}, HeadCase{"", 0}));

// The counted fields are set nonzero in the decoded detail, so each expectation shows a change,
// while uid and namePrefix must survive unchanged.
TEST(ClearLeftPlayer, EmptiesThePlayerButKeepsTheAccountAndPrefix) {
    PlayerDetail detail = DecodePlayerInfoMessage(ServerPacket(MSG_PLAYER_INFO)
                                                      .Set("username", QStringLiteral("nick"))
                                                      .Set("coins", 500)
                                                      .Set("vip", 2)
                                                      .Set("winCount", 3)
                                                      .Set("uid", QStringLiteral("acct"))
                                                      .Set("namePrefix", QStringLiteral("铁")))
                              .Detail;
    ClearLeftPlayer(detail);
    EXPECT_TRUE(detail.username.isEmpty());
    EXPECT_TRUE(detail.FaceId.isEmpty());
    EXPECT_EQ(detail.Coins, 0u);
    EXPECT_EQ(detail.WinCount, 0);
    EXPECT_EQ(detail.vip, 0);
    EXPECT_EQ(detail.uid, QStringLiteral("acct"));
    EXPECT_EQ(detail.NamePrefix, QStringLiteral("铁"));
}

} // namespace
} // namespace corvana
