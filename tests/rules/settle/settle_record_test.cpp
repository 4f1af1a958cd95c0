/*
 * Tests the path from the table server's settlement records to the sheet. StoreSettleRecord files
 * each decoded record under its display seat in a SettleInbox and returns true only when the
 * fourth arrives, after which the count starts again. BuildSettleSheet then turns the four
 * records, bomb log, coins and running totals into per-seat lines and values. RawSheet skips the
 * inbox and uses all-zero records, so each test sets only the fields it checks. LevelTable covers
 * the level names.
 */
#include "rules/pai_type.h"
#include "rules/settle/settle_record.h"
#include "rules/settle/settle_sheet.h"
#include "settle_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <limits>

namespace corvana::test {
namespace {

// Decodes the first of the server's four records with only server seat 0's mask and place set.
SettleMessage Record(quint8 mask, quint8 place) {
    SettleCase c;
    c.outcome.seats[0].mask = mask;
    c.outcome.seats[0].place = place;
    return DecodeSettleMessage(SettlementRecords(c.outcome)[0]);
}

TEST(SettleInbox, OneToThreeRecordsShowNothingAndTheFourthStartsAgain) {
    Seats seats{};
    seats[0].SeatMask = 2;
    SettleInbox inbox;
    // Own mask 2 is server seat 1, so mask 2 lands in display slot 0 and mask 4 in slot 1.
    EXPECT_FALSE(StoreSettleRecord(inbox, seats, Record(2, 1)));
    EXPECT_FALSE(StoreSettleRecord(inbox, seats, Record(4, 2)));
    // A second record for the same seat replaces the first and still counts.
    EXPECT_FALSE(StoreSettleRecord(inbox, seats, Record(4, 3)));
    EXPECT_EQ(inbox.SettleCount, 3);
    EXPECT_EQ(inbox.SettleRecords[0].Place, 1);
    EXPECT_EQ(inbox.SettleRecords[1].Place, 3);
    // Mask 1 is server seat 0, three seats on from the own seat, so it goes to slot 3. As the
    // fourth record it returns true and sets the count back to 0.
    EXPECT_TRUE(StoreSettleRecord(inbox, seats, Record(1, 4)));
    EXPECT_EQ(inbox.SettleCount, 0);
    EXPECT_EQ(inbox.SettleRecords[3].Place, 4);
    inbox.SettleCount = 2;
    inbox.Reset();
    EXPECT_EQ(inbox.SettleCount, 0);
    EXPECT_EQ(inbox.SettleRecords[0].Place, 0);
}

TEST(SettleFeeText, OnlyAWinningRecordReplacesIt) {
    Seats seats{};
    SettleInbox inbox;
    SettleMessage record;
    record.Won = 1;
    record.FeeText = QStringLiteral("台费");
    // The winning record's fee text is kept, and the later losing record's text is not stored.
    StoreSettleRecord(inbox, seats, record);
    record.Won = 0;
    record.FeeText = QStringLiteral("x");
    StoreSettleRecord(inbox, seats, record);
    EXPECT_EQ(inbox.SettleFeeText, QStringLiteral("台费"));
}

// A sheet from four records that are all zero but for what the case writes.
SettleSheet RawSheet(const std::function<void(std::array<SettleMessage, 4>&)>& edit,
                     const BombLog& bombs = {}, std::array<qint64, 4> coins = {},
                     std::array<qint64, 4> totals = {}) {
    // Record i gets mask 1 << i, so it stands for server seat i; records[3] is also passed as the
    // fourth message.
    std::array<SettleMessage, 4> records{};
    for (int s = 0; s < 4; ++s)
        records[s].SeatMask = static_cast<quint8>(1 << s);
    edit(records);
    return BuildSettleSheet({records, QString(), bombs, coins, totals, 0}, records[3]);
}

TEST(SettleSheetFields, BigEndianFieldsAreUnsigned) {
    const SettleSheet sheet = RawSheet([](auto& r) {
        r[1].RoomBase = 0xFFFFFFFF;
        r[1].CardPoints = 0xFFFE;
        r[0].Caller = 1;
    });
    // 0xFFFFFFFF shows as 4294967295 rather than -1, so the room base is read as unsigned.
    EXPECT_EQ(sheet.seats[1].sheet[3], QStringLiteral("房间基数：4294967295金币"));
    EXPECT_TRUE(sheet.seats[1].sheet.contains(QStringLiteral("牌面得分: 65534")));
}

TEST(SettleSheetFields, AmountsAreExactAndCoinsStayInRange) {
    constexpr quint64 kTop = std::numeric_limits<quint64>::max();
    // 2^53 + 1 is the smallest positive integer a double cannot hold, so the subtotal text shows
    // the amount never passed through floating point.
    constexpr quint64 kOddAbove2To53 = (quint64(1) << 53) + 1;
    const SettleSheet sheet = RawSheet(
        [&](auto& r) {
            r[0].Final = kTop;
            r[1].Final = kTop;
            r[2].Subtotal = kOddAbove2To53;
            r[0].FinalWon = 1;
            r[2].Won = 1;
        },
        {}, {std::numeric_limits<qint64>::max() - 5, 7, 0, 0}, {0, 0, 0, 0});
    // Seat 0 starts at qint64 max - 5 and wins the largest quint64, so its coins and hero total
    // stop at qint64 max. Seat 1 loses that amount from 7 coins, so its coins stop at 0 and its
    // total at qint64 min.
    EXPECT_EQ(sheet.seats[0].grade, QStringLiteral("18446744073709551615"));
    EXPECT_EQ(sheet.seats[0].coins, std::numeric_limits<qint64>::max());
    EXPECT_EQ(sheet.seats[0].heroTotal, std::numeric_limits<qint64>::max());
    EXPECT_EQ(sheet.seats[1].finalLines[1], QStringLiteral("最终分: -18446744073709551615金币"));
    EXPECT_EQ(sheet.seats[1].coins, 0);
    EXPECT_EQ(sheet.seats[1].heroTotal, std::numeric_limits<qint64>::min());
    EXPECT_TRUE(sheet.seats[2].sheet.contains(QStringLiteral("小计: 9007199254740993金币")));
}

TEST(SettleSheetFields, CoinsNeverBelowZero) {
    const SettleSheet sheet = RawSheet(
        [](auto& r) {
            r[1].Final = 50;
            r[2].Final = 10;
            r[2].FinalWon = 1;
        },
        {}, {-5, 30, -20, 100});
    EXPECT_EQ(sheet.seats[0].coins, 0); // zero loss, negative coins put right
    EXPECT_EQ(sheet.seats[1].coins, 0); // 30 - 50
    EXPECT_EQ(sheet.seats[2].coins, 0); // -20 + 10
    EXPECT_EQ(sheet.seats[3].coins, 100);
    EXPECT_EQ(sheet.seats[1].sheet.last(), QStringLiteral("总分: -50金币"));
}

TEST(SettleSheetFields, OpponentCardsAreCappedAtAFullHand) {
    const SettleSheet sheet = RawSheet([](auto& r) {
        r[2].CardsLeft = 200;
        r[2].Cards[26] = static_cast<qint32>(0x80000000u); // a top byte of 128 is still a card
        r[0].CardsLeft = 5;
    });
    // Seat 2's count of 200 yields 27 cards, the last being the one with the top bit set. Sheet
    // seat 0 gets no card list even with 5 cards left.
    ASSERT_TRUE(sheet.seats[2].cardsLeft.has_value());
    EXPECT_EQ(sheet.seats[2].cardsLeft->size(), 27u);
    EXPECT_EQ(static_cast<quint32>(sheet.seats[2].cardsLeft->back()), 0x80000000u);
    EXPECT_FALSE(sheet.seats[0].cardsLeft.has_value());
}

TEST(SettleSheetFields, BombLogCountIsKeptToItsThirtyPairs) {
    BombLog bombs{};
    // The count slot holds 99, more pairs than the log carries; the 30-row difference shows the
    // count is held to 30.
    bombs[kBombLogSize - 1] = 99;
    const SettleSheet sheet = RawSheet([](auto&) {}, bombs);
    const SettleSheet none = RawSheet([](auto&) {});
    // One empty row more than the pairs, for every seat.
    EXPECT_EQ(sheet.seats[3].sheet.size() - none.seats[3].sheet.size(), 30);
}

TEST(SettleSheetFields, BombTypesWithoutALineAddNoRow) {
    const SettleSheet sheet =
        RawSheet([](auto&) {}, Bombs({{pai::kFourOfAKind, 1}, {pai::kMixedFiveTenKing, 1}}));
    EXPECT_EQ(sheet.seats[1].sheet.size() + 1, sheet.seats[0].sheet.size());
    EXPECT_TRUE(sheet.seats[1].sheet.contains(QStringLiteral("杂五十K   :×2")));
}

TEST(SettleSheetFields, ZeroSubtotalAndTotalOfALoserMarkTheSeat) {
    const SettleSheet sheet = RawSheet([](auto& r) {
        r[1].Total = 9;
        r[1].Subtotal = 3;
        r[2].Total = 9; // subtotal 0 alone
        r[3].Won = 1;   // a winner's zeros are gains of 0
    });
    // Seat 0 is all zero and lost, so it is marked; seat 1's non-zero subtotal keeps the mark off.
    EXPECT_TRUE(sheet.seats[0].zeroMark);
    EXPECT_FALSE(sheet.seats[1].zeroMark);
    EXPECT_TRUE(sheet.seats[2].zeroMark);
    EXPECT_EQ(sheet.seats[2].nameColour, kSheetZeroGreen);
    EXPECT_FALSE(sheet.seats[3].zeroMark);
    EXPECT_EQ(sheet.seats[3].nameColour, kSheetWinRed);
}

struct LevelCase {
    int level;
    const char* text;
};

class LevelTable : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelTable, NamesTheLevel) {
    const auto [level, text] = GetParam();
    const auto name = LevelText(level);
    if (text)
        EXPECT_EQ(name, QString::fromUtf8(text));
    else
        EXPECT_EQ(name, std::nullopt);
}

// Levels 1 to 40 have names; 0, 41 and 255 give none.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTable,
                         testing::Values(LevelCase{1, "第一级"}, LevelCase{9, "第九级"},
                                         LevelCase{10, "第十级"}, LevelCase{11, "第十一级"},
                                         LevelCase{12, "第十二级"}, LevelCase{19, "第十九级"},
                                         LevelCase{20, "第二十级"}, LevelCase{21, "第二十一级"},
                                         LevelCase{29, "第二十九级"}, LevelCase{30, "第三十级"},
                                         LevelCase{37, "第三十七级"}, LevelCase{40, "第四十级"},
                                         LevelCase{0, nullptr}, LevelCase{41, nullptr},
                                         LevelCase{255, nullptr}));

} // namespace
} // namespace corvana::test
