#include "protocol/message_catalogue.h"
#include "protocol/player_detail.h"
#include "support/qt_printers.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

TEST(DecodeUserInfo, ReadsEveryFieldInItsEncoding) {
    const GamePacket packet = ServerPacket(MSG_PLAYER_INFO)
                                  .Set("username", QStringLiteral("小明ab"))
                                  .Set("faceId", QStringLiteral("w7"))
                                  .Set("sex", 1)
                                  .Set("levelName", QStringLiteral("大师"))
                                  .Set("points", 1234567)
                                  .Set("memberLevel", 3)
                                  .Set("coins", 9007199254740993LL)
                                  .Set("extraAmount", 5)
                                  .Set("seatTitle", QStringLiteral("无敌将军"))
                                  .Set("extraValue1", 6)
                                  .Set("extraValue2", 7)
                                  .Set("roomValue", 0x030000)
                                  .Set("cardStat1", -2)
                                  .Set("cardStat2", 9)
                                  .Set("winCount", 11)
                                  .Set("loseCount", -1)
                                  .Set("uid", QStringLiteral("xiaoming"))
                                  .Set("namePrefix", QStringLiteral("铁杆"))
                                  .Set("vip", 4)
                                  .Set("extraText1", QStringLiteral("e1"))
                                  .Set("extraText2", QStringLiteral("e2"))
                                  .Set("seatValue", 0x0102);
    PlayerDetail detail;
    detail.ExtraText2 = QStringLiteral("old");
    DecodeUserInfo(detail, packet);

    EXPECT_EQ(detail.username, QStringLiteral("小明ab"));
    EXPECT_EQ(detail.FaceId, QStringLiteral("w7"));
    EXPECT_EQ(detail.Sex, 1);
    EXPECT_EQ(detail.LevelName, QStringLiteral("大师"));
    EXPECT_EQ(detail.Points, 1234567.0);
    EXPECT_EQ(detail.MemberLevel, 3.0);
    EXPECT_EQ(detail.Coins, 9007199254740993u); // beyond what a double holds exactly
    EXPECT_EQ(detail.ExtraAmount, 5.0);
    EXPECT_EQ(detail.SeatTitle, QStringLiteral("无敌将军"));
    EXPECT_EQ(detail.ExtraValue1, 6.0);
    EXPECT_EQ(detail.ExtraValue2, 7.0);
    EXPECT_EQ(detail.RoomValue, double(0x030000));
    EXPECT_EQ(detail.CardStat1, -2);
    EXPECT_EQ(detail.CardStat2, 9);
    EXPECT_EQ(detail.WinCount, 11);
    EXPECT_EQ(detail.LoseCount, -1);
    EXPECT_EQ(detail.uid, QStringLiteral("xiaoming"));
    EXPECT_EQ(detail.NamePrefix, QStringLiteral("铁杆"));
    EXPECT_EQ(detail.vip, 4);
    EXPECT_EQ(detail.ExtraText1, QStringLiteral("e1"));
    EXPECT_EQ(detail.ExtraText2, QStringLiteral("e2"));
    EXPECT_EQ(detail.SeatValue, double(0x0102));
}

TEST(DecodeUserInfo, EmptyHeadCodeBecomesTheFirstMaleHeadAndEmptyTextsReplaceOldOnes) {
    PlayerDetail detail;
    detail.username = QStringLiteral("old");
    detail.FaceId = QStringLiteral("w3");
    DecodeUserInfo(detail, ServerPacket(MSG_PLAYER_INFO));
    EXPECT_EQ(detail.FaceId, QStringLiteral("m1"));
    EXPECT_TRUE(detail.username.isEmpty());
}

struct HeadCase {
    const char* code;
    int head;
};

class HeadIndex : public testing::TestWithParam<HeadCase> {};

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

TEST(ClearLeftPlayer, EmptiesThePlayerButKeepsTheAccountAndPrefix) {
    PlayerDetail detail;
    DecodeUserInfo(detail, ServerPacket(MSG_PLAYER_INFO)
                               .Set("username", QStringLiteral("nick"))
                               .Set("coins", 500)
                               .Set("vip", 2)
                               .Set("winCount", 3)
                               .Set("uid", QStringLiteral("acct"))
                               .Set("namePrefix", QStringLiteral("铁")));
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
