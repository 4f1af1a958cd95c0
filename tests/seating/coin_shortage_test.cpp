/*
 * Checks CoinShortageOf, which turns a seat table, the per-seat details and two seat-bit masks
 * into a ticker line, an own-leaves flag and an own notice. It also checks two seat-mark lookups
 * at their boundaries. Each case builds a four-seat table whose own account sits in seat 0 and
 * whose detail names differ for each display seat.
 */
#include "seating/coin_shortage.h"
#include "seating/seat_marks.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Own seat mask 2; display seats of the masks 1, 2, 4, 8 are 3, 0, 1, 2.
struct Table {
    Seats seats;
    std::array<PlayerDetail, 4> detail;
};

Table FourPlayers(quint8 ownMask) {
    Table table;
    table.seats[0].SeatMask = ownMask;
    table.seats[0].UserName = QStringLiteral("me_acct");
    const char* names[] = {"我", "左", "上", "右"};
    for (int s = 0; s < 4; ++s)
        table.detail[s].username = QString::fromUtf8(names[s]);
    return table;
}

// A cleared bit among the low four of stayMask marks a leaving seat, and the own notice differs
// when noticeMask carries the own bit.
struct ShortageCase {
    const char* label;
    quint8 ownMask;
    int stayMask;
    int noticeMask;
    const char* ticker;
    bool ownLeaves;
    const char* notice;
};

class CoinShortageTicker : public testing::TestWithParam<ShortageCase> {};

TEST_P(CoinShortageTicker, NamesTheLeavingSeats) {
    const ShortageCase& c = GetParam();
    const Table table = FourPlayers(c.ownMask);
    const CoinShortage result = CoinShortageOf(table.seats, table.detail, c.stayMask, c.noticeMask);
    EXPECT_EQ(result.TickerLine, QString::fromUtf8(c.ticker));
    EXPECT_EQ(result.OwnLeaves, c.ownLeaves);
    EXPECT_EQ(result.OwnNotice, QString::fromUtf8(c.notice));
}

// In two_others, masks 1 and 4 leave; they sit at display seats 3 and 1, so those detail names
// appear in mask order. The own seat is named by its account, not its detail name, and comes last.
// With own mask 0 the account is still expected last and OwnLeaves set.
INSTANTIATE_TEST_SUITE_P(
    Masks, CoinShortageTicker,
    testing::Values(
        ShortageCase{"everybody_stays", 2, 15, 0, "玩家金币不够，退出游戏！", false, ""},
        ShortageCase{"higher_bits_ignored", 2, 0xF0 | 15, 0, "玩家金币不够，退出游戏！", false, ""},
        ShortageCase{"two_others", 2, 2 | 8, 0, "玩家右，左金币不够，退出游戏！", false, ""},
        ShortageCase{"own_alone_room", 2, 1 | 4 | 8, 2, "玩家me_acct金币不够，退出游戏！", true,
                     "您的金币不够，请更换房间或充值后继续游戏！"},
        ShortageCase{"own_and_other_relief", 2, 1 | 8, 0, "玩家左，me_acct金币不够，退出游戏！",
                     true, "您的金币不够，请领取低保或充值后继续游戏！"},
        ShortageCase{"own_mask_unknown", 0, 1 | 2, 0, "玩家上，右，me_acct金币不够，退出游戏！",
                     true, "您的金币不够，请领取低保或充值后继续游戏！"}),
    [](const auto& info) { return std::string(info.param.label); });

// 20000 and 60000 coins are the first amounts for pictures 1 and 2.
TEST(SeatMarks, ReadyPictureByCoinsAtTheBoundaries) {
    EXPECT_EQ(ReadyPicIndexOf(19999), 0);
    EXPECT_EQ(ReadyPicIndexOf(20000), 1);
    EXPECT_EQ(ReadyPicIndexOf(59999), 1);
    EXPECT_EQ(ReadyPicIndexOf(60000), 2);
}

// Levels 0 and 6 map to colours, while level 7 gives std::nullopt.
TEST(SeatMarks, NameColourOnlyForKnownLevels) {
    EXPECT_EQ(NameColourOf(0), QColor(128, 255, 255));
    EXPECT_EQ(NameColourOf(6), QColor(255, 132, 0));
    EXPECT_EQ(NameColourOf(7), std::nullopt);
}

} // namespace
} // namespace corvana
