/*
 * Compares whole settlement sheets line for line for hands built as a SettleCase and run through
 * Settle, which passes the server's four records through the inbox before building. Each case sets
 * the room base, the caller and partner masks, the fee text and four seat outcomes. It then checks
 * every seat's lines together with the values beside them: final lines, grade text, coins, hero
 * total, level name, colours and cards left. The cases cover a plain hand with bombs, a caller
 * holding his own card, a seat playing alone, an own seat other than server seat 0, and both teams
 * reaching 200 final points.
 */
#include "rules/pai_type.h"
#include "rules/settle/settle_sheet.h"
#include "settle_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

const QString kRule = QStringLiteral("----------------");
const QString kHyphens = QStringLiteral(" -------------------  ");

// The six header lines of a seat.
QStringList Head(int coins, int base, int place) {
    return {QStringLiteral("   初始：%1").arg(coins),
            kHyphens,
            QString(),
            QStringLiteral("房间基数：%1金币").arg(base),
            QString(),
            place ? QStringLiteral("第%1名").arg(place) : QString()};
}

SeatOutcome Seat(quint8 mask, quint8 place, bool won, quint64 subtotal, quint64 total,
                 quint64 final) {
    // Sets won and finalWon from the one flag, so each seat's sheet result and final result agree.
    SeatOutcome seat;
    seat.mask = mask;
    seat.place = place;
    seat.won = won;
    seat.finalWon = won;
    seat.subtotal = subtotal;
    seat.total = total;
    seat.final = final;
    return seat;
}

// A hand's common fields; the seats are filled by each case.
SettleCase Hand(qint64 roomBase, quint8 callerMask, quint8 partnerMask, const char* feeText) {
    SettleCase c;
    c.outcome.roomBase = roomBase;
    c.outcome.callerMask = callerMask;
    c.outcome.partnerMask = partnerMask;
    c.outcome.feeText = QString::fromUtf8(feeText);
    return c;
}

// A plain hand with two bombs: seat 0 called the card seat 2 held; seat 1 played six alike,
// seat 0 the spades 5-10-K.
SettleCase PlainHandWithTwoBombs() {
    // Seat 0 (mask 1) calls and seat 2 (mask 4) is the partner, so both sheets show 朋友. The
    // winners pay a 5% fee, which turns a total of 400 into a final of 380.
    SettleCase c = Hand(100, 1, 4, "服务费");
    auto& s = c.outcome.seats;
    s[0] = Seat(1, 1, true, 200, 400, 380);
    s[0].level = 12;
    s[0].cardPoints = 60;
    s[0].finalPoints = 100;
    s[0].feePercent = 5;
    s[1] = Seat(2, 2, false, 200, 400, 400);
    s[1].level = 3;
    s[1].cardPoints = 40;
    s[1].finalPoints = 40;
    s[1].capped = 1;
    // Capped 1 puts 灵活封顶 into seat 1's tail; the seat also keeps two cards.
    s[1].cardsLeft = {MakeCardCode(kFaceKing, kSpades), MakeCardCode(kFaceFive, kHearts, 1)};
    s[2] = Seat(4, 3, true, 200, 400, 380);
    s[2].level = 40;
    s[2].cardPoints = 30;
    s[2].finalPoints = 60;
    s[2].feePercent = 5;
    s[2].cardsLeft = {MakeCardCode(kFaceLowest, kClubs)};
    s[3] = Seat(8, 4, false, 200, 400, 400);
    c.coins = {1000, 300, 5000, 800};
    // Bomb pairs are (type, display seat): six alike for seat 1 and spades five-ten-king for seat
    // 0.
    c.bombs = Bombs({{pai::kSixOfAKind, 1}, {pai::kSpadesFiveTenKing, 0}});
    return c;
}

TEST(SettleSheetGolden, PlainHandWithTwoBombs) {
    const SettleSheet sheet = Settle(PlainHandWithTwoBombs());
    // Winners' tails end with the fee line and the final after the fee, while losers show an empty
    // fee line and repeat the total.
    const QStringList tail0 = {kRule, " ",        kRule,          "总分: 400金币",
                               kRule, "服务费5%", "总分: 380金币"};
    const QStringList lostTail = {kRule, " ", kRule, "总分: -400金币", kRule, "", "总分: -400金币"};
    EXPECT_EQ(sheet.seats[0].sheet,
              (Head(1000, 100, 1) +
               QStringList{"朋友", "", "", "黑桃五十K :×4", "", "", "牌面得分: 60", "",
                           "最终得分: 100", "", "小计: 200金币"} +
               tail0));
    EXPECT_EQ(
        sheet.seats[1].sheet,
        (Head(300, 100, 2) + QStringList{"", "", "六张炸弹  :×2", "", "", "", "牌面得分: 40", "",
                                         "最终得分: 40", "", "小计: -200金币", kRule, " 灵活封顶 ",
                                         kRule, "总分: -400金币", kRule, "", "总分: -400金币"}));
    EXPECT_EQ(sheet.seats[2].sheet, (Head(5000, 100, 3) +
                                     QStringList{"朋友", "", "", "", "", "", "牌面得分: 30", "",
                                                 "最终得分: 60", "", "小计: 200金币"} +
                                     tail0));
    EXPECT_EQ(sheet.seats[3].sheet, (Head(800, 100, 4) +
                                     QStringList{"", "", "", "", "", "", "牌面得分: 0", "",
                                                 "最终得分: 0", "", "小计: -200金币"} +
                                     lostTail));
    const QStringList finals[] = {{"", "最终分: 380金币"},
                                  {"", "最终分: -400金币"},
                                  {"", "最终分: 380金币"},
                                  {"", "最终分: -400金币"}};
    const QString grades[] = {"380", "-400", "380", "-400"};
    // 1000 + 380 = 1380, 5000 + 380 = 5380 and 800 - 400 = 400, while seat 1's 300 - 400 is held
    // at 0.
    const qint64 coins[] = {1380, 0, 5380, 400}; // seat 1 would fall below 0
    const QRgb colours[] = {kSheetWinRed, kSheetBlack, kSheetWinRed, kSheetBlack};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const SeatSettlement& seat = sheet.seats[s];
        EXPECT_EQ(seat.finalLines, finals[s]);
        EXPECT_EQ(seat.grade, grades[s]);
        EXPECT_EQ(seat.coins, coins[s]);
        // Hero totals start at 0, so each becomes that seat's final: 380 or -400.
        EXPECT_EQ(seat.heroTotal, s % 2 ? -400 : 380);
        EXPECT_TRUE(seat.heroChanged);
        EXPECT_EQ(seat.won, s % 2 == 0);
        EXPECT_EQ(seat.nameColour, colours[s]);
        EXPECT_EQ(seat.sheetColour, colours[s]);
        EXPECT_FALSE(seat.zeroMark);
    }
    EXPECT_EQ(sheet.seats[0].levelText, QStringLiteral("第十二级"));
    EXPECT_EQ(sheet.seats[1].levelText, QStringLiteral("第三级"));
    EXPECT_EQ(sheet.seats[2].levelText, QStringLiteral("第四十级"));
    // Seat 3 has level 0, which has no name.
    EXPECT_EQ(sheet.seats[3].levelText, std::nullopt);
    EXPECT_FALSE(sheet.seats[0].cardsLeft.has_value());
    EXPECT_EQ(sheet.seats[1].cardsLeft,
              (std::vector<CardCode>{MakeCardCode(kFaceKing, kSpades),
                                     MakeCardCode(kFaceFive, kHearts, 1)}));
    // Seat 3 kept no cards and gets an empty list, whereas sheet seat 0 gets no list at all.
    EXPECT_EQ(sheet.seats[3].cardsLeft, std::vector<CardCode>{});
    EXPECT_TRUE(sheet.coinsInGold);
}

// The caller held the called card himself; the seat that lost nothing gets zero lines.
TEST(SettleSheetGolden, HiddenCallWithZeroResults) {
    // Caller and partner masks are both 2, so seat 1 called its own card. Its sheet shows 暗叫, and
    // no sheet gets 朋友 or the card-point rows.
    SettleCase c = Hand(50, 2, 2, "台费");
    c.outcome.unit = 2;
    auto& s = c.outcome.seats;
    s[0] = Seat(1, 2, false, 0, 0, 0);
    s[1] = Seat(2, 1, true, 150, 450, 450);
    s[1].feePercent = 10;
    s[2] = Seat(4, 3, false, 50, 150, 150);
    s[2].capped = 3;
    s[3] = Seat(8, 4, false, 100, 300, 300);
    // Capped 3 leaves the tail line blank while capped 2 shows 灵活封顶, as the sheets below expect.
    s[3].capped = 2;
    c.coins = {100, 2000, 700, 0};
    c.heroTotals = {-20, 0, 0, 0};
    c.curJuNum = 4;
    const SettleSheet sheet = Settle(c);

    EXPECT_EQ(sheet.seats[0].sheet,
              (Head(100, 50, 2) + QStringList{"", "", "", "", "小计: 0金币", kRule, " ", kRule,
                                              "总分: 0金币", kRule, "", "总分: 0金币"}));
    EXPECT_EQ(sheet.seats[1].sheet,
              (Head(2000, 50, 1) + QStringList{"暗叫     :×3", "", "", "", "小计: 150金币", kRule,
                                               " ", kRule, "总分: 450金币", kRule, "台费10%",
                                               "总分: 450金币"}));
    EXPECT_EQ(sheet.seats[2].sheet,
              (Head(700, 50, 3) + QStringList{"", "", "", "", "小计: -50金币", kRule, " ", kRule,
                                              "总分: -150金币", kRule, "", "总分: -150金币"}));
    EXPECT_EQ(sheet.seats[3].sheet,
              (Head(0, 50, 4) + QStringList{"", "", "", "", "小计: -100金币", kRule, " 灵活封顶 ",
                                            kRule, "总分: -300金币", kRule, "", "总分: -300金币"}));
    const SeatSettlement& zero = sheet.seats[0];
    EXPECT_EQ(zero.finalLines, (QStringList{"", "最终分: 0金币"}));
    // A zero loss reads -0. With nothing to change, the hero total stays at -20 and the coins at
    // 100.
    EXPECT_EQ(zero.grade, "-0");
    EXPECT_FALSE(zero.heroChanged);
    EXPECT_EQ(zero.heroTotal, -20);
    EXPECT_EQ(zero.coins, 100);
    EXPECT_FALSE(zero.won);
    EXPECT_TRUE(zero.zeroMark);
    EXPECT_EQ(zero.nameColour, kSheetZeroGreen);
    // The marked name turns green while the sheet keeps the losing colour.
    EXPECT_EQ(zero.sheetColour, kSheetBlack);
    // 2000 + 450 = 2450 and 700 - 150 = 550. Seat 3 starts at 0, so its coins stay 0 while its
    // hero total drops to -300.
    EXPECT_EQ(sheet.seats[1].coins, 2450);
    EXPECT_EQ(sheet.seats[2].coins, 550);
    EXPECT_EQ(sheet.seats[3].coins, 0);
    EXPECT_EQ(sheet.seats[3].heroTotal, -300);
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_FALSE(sheet.seats[seat].zeroMark);
    // With unit 2, coinsInGold stays false.
    EXPECT_FALSE(sheet.coinsInGold);
}

// A seat that plays alone (吼) takes the calling and card-point lines off every sheet.
TEST(SettleSheetGolden, RoarHand) {
    SettleCase c = Hand(200, 1, 2, "服务费");
    auto& s = c.outcome.seats;
    s[0] = Seat(1, 2, false, 300, 800, 800);
    s[1] = Seat(2, 3, false, 300, 800, 800);
    s[2] = Seat(4, 1, true, 800, 2400, 2280);
    // The roaring seat 2 shows 吼, and the eight alike it played shows as 天炸.
    s[2].roar = true;
    s[2].feePercent = 5;
    s[3] = Seat(8, 4, false, 300, 800, 800);
    c.coins = {10000, 500, 0, 900};
    c.bombs = Bombs({{pai::kEightOfAKind, 2}});
    const SettleSheet sheet = Settle(c);

    // Every loser's sheet is the same: no calling or card-point rows, only the subtotal and the
    // tail.
    const QStringList lost = {"",
                              "",
                              "",
                              "",
                              "小计: -300金币",
                              kRule,
                              " ",
                              kRule,
                              "总分: -800金币",
                              kRule,
                              "",
                              "总分: -800金币"};
    EXPECT_EQ(sheet.seats[0].sheet, (Head(10000, 200, 2) + lost));
    EXPECT_EQ(sheet.seats[1].sheet, (Head(500, 200, 3) + lost));
    EXPECT_EQ(sheet.seats[2].sheet,
              (Head(0, 200, 1) + QStringList{"吼      :×4", "天炸      :×4", "", "",
                                             "小计: 800金币", kRule, " ", kRule, "总分: 2400金币",
                                             kRule, "服务费5%", "总分: 2280金币"}));
    EXPECT_EQ(sheet.seats[3].sheet, (Head(900, 200, 4) + lost));
    // Seat 2 starts at 0 and gains 2280; seat 3 goes from 900 to 100.
    EXPECT_EQ(sheet.seats[2].coins, 2280);
    EXPECT_EQ(sheet.seats[3].coins, 100);
}

// Caller and partner took places 1 and 2 (绑) and 200 final points (清). The own seat is the
// third server seat, so every record lands three seats on.
TEST(SettleSheetGolden, FriendsBoundAndClear) {
    SettleCase c;
    c.ownMask = 4;
    c.outcome.roomBase = 1;
    // Caller server seat 3 (display 1) took place 1 and partner server seat 0 (display 2) took
    // place 2, giving 绑. Their final points, 120 + 80 = 200, give 清.
    c.outcome.callerMask = 8;
    c.outcome.partnerMask = 1;
    c.outcome.feeText = QStringLiteral("费");
    auto& s = c.outcome.seats; // by server seat; display seats 2, 3, 0, 1
    s[2] = Seat(4, 3, false, 10, 40, 40);
    s[2].cardPoints = 25;
    // Level 41 is past the named levels, so display seat 0 has no level text.
    s[2].level = 41;
    s[3] = Seat(8, 1, true, 10, 40, 36);
    s[3].cardPoints = 100;
    s[3].finalPoints = 120;
    s[3].feePercent = 10;
    s[3].level = 1;
    s[0] = Seat(1, 2, true, 10, 40, 36);
    s[0].cardPoints = 60;
    s[0].finalPoints = 80;
    s[0].feePercent = 10;
    s[0].level = 20;
    s[1] = Seat(2, 4, false, 10, 40, 40);
    s[1].cardPoints = 15;
    s[1].level = 29;
    // Coins and hero totals are given by display seat: 40 - 40 = 0, 0 + 36 = 36, 100 + 36 = 136
    // and 1000 - 40 = 960. The totals are 10 - 40, -5 + 36, 0 + 36 and 7 - 40.
    c.coins = {40, 0, 100, 1000};
    c.heroTotals = {10, -5, 0, 7};
    const SettleSheet sheet = Settle(c);

    const QStringList calling = {"绑     :×2", "清     :×2", "", "", ""};
    const QStringList wonTail = {"小计: 10金币", kRule, " ",     kRule,
                                 "总分: 40金币", kRule, "费10%", "总分: 36金币"};
    const QStringList lostTail = {"小计: -10金币", kRule, " ", kRule,
                                  "总分: -40金币", kRule, "",  "总分: -40金币"};
    EXPECT_EQ(sheet.seats[0].sheet,
              (Head(40, 1, 3) + QStringList{""} + calling +
               QStringList{"牌面得分: 25", "", "最终得分: 0", ""} + lostTail));
    EXPECT_EQ(sheet.seats[1].sheet,
              (Head(0, 1, 1) + QStringList{"朋友"} + calling +
               QStringList{"牌面得分: 100", "", "最终得分: 120", ""} + wonTail));
    EXPECT_EQ(sheet.seats[2].sheet,
              (Head(100, 1, 2) + QStringList{"朋友"} + calling +
               QStringList{"牌面得分: 60", "", "最终得分: 80", ""} + wonTail));
    EXPECT_EQ(sheet.seats[3].sheet,
              (Head(1000, 1, 4) + QStringList{""} + calling +
               QStringList{"牌面得分: 15", "", "最终得分: 0", ""} + lostTail));
    const qint64 coins[] = {0, 36, 136, 960};
    const qint64 totals[] = {-30, 31, 36, -33};
    const char* levels[] = {nullptr, "第一级", "第二十级", "第二十九级"};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(sheet.seats[d].coins, coins[d]);
        EXPECT_EQ(sheet.seats[d].heroTotal, totals[d]);
        EXPECT_EQ(sheet.seats[d].levelText,
                  levels[d] ? std::optional(QString::fromUtf8(levels[d])) : std::nullopt);
    }
    EXPECT_EQ(sheet.seats[0].nameColour, kSheetBlack);
    EXPECT_EQ(sheet.seats[1].nameColour, kSheetWinRed);
    EXPECT_EQ(sheet.seats[2].sheetColour, kSheetWinRed);
}

// Caller first and partner last: no 绑, and both teams reaching 200 final points each add a
// 清 line.
TEST(SettleSheetGolden, BothTeamsClear) {
    SettleCase c;
    // The caller took place 1 and the partner place 4, so they are not bound. The caller's team
    // has 150 + 50 = 200 and the other team 100 + 100 = 200.
    c.outcome.callerMask = 1;
    c.outcome.partnerMask = 8;
    auto& s = c.outcome.seats;
    s[0] = Seat(1, 1, true, 1, 1, 1);
    s[0].finalPoints = 150;
    s[1] = Seat(2, 2, false, 1, 1, 1);
    s[1].finalPoints = 100;
    s[2] = Seat(4, 3, false, 1, 1, 1);
    s[2].finalPoints = 100;
    s[3] = Seat(8, 4, true, 1, 1, 1);
    s[3].finalPoints = 50;
    const SettleSheet sheet = Settle(c);
    const QString clear = QStringLiteral("清     :×2");
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const QStringList& lines = sheet.seats[d].sheet;
        ASSERT_GE(lines.size(), 9);
        // Row 6 marks caller and partner, and rows 7 and 8 hold the two 清 lines. Every sheet has
        // the same length.
        EXPECT_EQ(lines[6], d == 0 || d == 3 ? "朋友" : "");
        EXPECT_EQ(lines.mid(7, 2), (QStringList{clear, clear}));
        EXPECT_EQ(lines.size(), sheet.seats[0].sheet.size());
    }
}

} // namespace
} // namespace corvana::test
