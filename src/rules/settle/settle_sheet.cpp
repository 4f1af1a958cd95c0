/*
 * Turns a hand's four settlement records, its bomb log, coins and running totals into each seat's
 * sheet lines, colours and booked amounts. SheetWriter first writes every seat's header and
 * colours, then appends the calling lines to all four lists, then each seat's body, final lines
 * and level, so the rows of the four lists follow that order. BookAmount keeps coins and totals
 * from wrapping, and LevelText renders the level number.
 */
#include "rules/settle/settle_sheet.h"

#include "rules/bit_index.h"
#include "rules/pai_type.h"

#include <algorithm>
#include <limits>

namespace corvana {
namespace {

// Running totals may use the whole signed range; coins are booked with 0 as their floor instead.
constexpr qint64 kMaxAmount = std::numeric_limits<qint64>::max();
constexpr qint64 kMinAmount = std::numeric_limits<qint64>::min();
const QString kRule = QStringLiteral("----------------");

QString Num(quint64 value) {
    return QString::number(value);
}

struct BombName {
    PaiType type;
    const char* line;
};

// The names are padded so that the colons line up.
constexpr BombName kBombNames[] = {
    {pai::kMixedFiveTenKing, "杂五十K   :×2"},    {pai::kSixOfAKind, "六张炸弹  :×2"},
    {pai::kDiamondsFiveTenKing, "方块五十K :×4"}, {pai::kClubsFiveTenKing, "草花五十K :×4"},
    {pai::kHeartsFiveTenKing, "红桃五十K :×4"},   {pai::kSpadesFiveTenKing, "黑桃五十K :×4"},
    {pai::kSevenOfAKind, "七张炸弹  :×2"},        {pai::kSmallJokerPair, "对小王    :×2"},
    {pai::kMixedJokerPair, "对王      :×2"},      {pai::kBigJokerPair, "对大王    :×2"},
    {pai::kEightOfAKind, "天炸      :×4"},
};

// The bomb row of a combination type: empty for type 0, nothing for types without a line.
std::optional<QString> BombLine(int paiType) {
    // Type 0 gives a blank row; big types 8 to 18 give their line, and any other type gives
    // nothing.
    if (paiType == pai::kNone)
        return QString();
    for (const BombName& name : kBombNames) {
        if (name.type == paiType)
            return QString::fromUtf8(name.line);
    }
    return std::nullopt;
}

class SheetWriter {
public:
    explicit SheetWriter(const SettleSheetInput& input) : in_(input) {}

    SettleSheet Build(const SettleMessage& fourth) {
        // Only the fourth record's coin unit decides the label.
        sheet_.coinsInGold = fourth.CoinUnit == 1;
        for (int s = 0; s < kSeatCount; ++s) {
            // Winners start red and the rest black; AmountLine may later turn the name green,
            // while sheetColour keeps this first colour.
            Seat(s).nameColour = Won(s) ? kSheetWinRed : kSheetBlack;
            Seat(s).sheetColour = Seat(s).nameColour;
            Header(s);
        }
        CallingLines();
        for (int s = 0; s < kSeatCount; ++s) {
            Body(s);
            Seat(s).levelText = LevelText(Rec(s).Level);
        }
        return std::move(sheet_);
    }

private:
    const SettleMessage& Rec(int s) const { return in_.records[s]; }
    SeatSettlement& Seat(int s) { return sheet_.seats[s]; }
    bool Won(int s) const { return Rec(s).Won == 1; }
    void Add(int s, const QString& line) { Seat(s).sheet.append(line); }
    void AddAll(const QString& line) {
        for (int s = 0; s < kSeatCount; ++s)
            Add(s, line);
    }
    bool AnyRoar() const {
        for (int s = 0; s < kSeatCount; ++s) {
            if (Rec(s).Roar != 0)
                return true;
        }
        return false;
    }
    // Display seat of a seat mask, relative to the own record's seat byte.
    int SeatOfMask(int mask) const {
        // Unlike DisplaySeat, this takes the own seat from record 0, so it works from the records
        // alone.
        return (BitToIndex(mask & 15) - BitToIndex(Rec(0).SeatMask & 15) + 4) & 3;
    }

    void Header(int s) {
        if (s > 0)
            Seat(s).cardsLeft = CardsLeft(s);
        Add(s, QStringLiteral("   初始：") + QString::number(in_.coins[s]));
        Add(s, QStringLiteral(" -------------------  "));
        Add(s, QString());
        Add(s, QStringLiteral("房间基数：") + Num(Rec(s).RoomBase) + QStringLiteral("金币"));
        Add(s, QString());
        const int place = Rec(s).Place;
        Add(s, place != 0 ? QStringLiteral("第%1名").arg(place) : QString());
    }

    std::vector<CardCode> CardsLeft(int s) const {
        // At most 27 cards are taken, and a negative count gives an empty list.
        const int count = std::min<int>(Rec(s).CardsLeft, kHandSize);
        std::vector<CardCode> cards;
        for (int j = 0; j < count; ++j)
            cards.push_back(Rec(s).Cards[static_cast<size_t>(j)]);
        return cards;
    }

    void CallingLines() {
        const int callerMask = Rec(0).Caller;
        const int partnerMask = Rec(0).Partner;
        // Calling lines need no roar and both masks set, and both masks come from the own record.
        if (AnyRoar() || callerMask == 0 || partnerMask == 0)
            return;
        const int c = SeatOfMask(callerMask);
        const int p = SeatOfMask(partnerMask);
        // Caller and partner on the same seat: a lone call, with the ×3 line on the caller and
        // blank rows elsewhere.
        if (c == p) {
            for (int s = 0; s < kSeatCount; ++s)
                Add(s, s == c ? QStringLiteral("暗叫     :×3") : QString());
            return;
        }
        for (int s = 0; s < kSeatCount; ++s)
            Add(s, s == c || s == p ? QStringLiteral("朋友") : QString());
        const int pc = Rec(c).Place;
        const int pp = Rec(p).Place;
        // Example: places 1 and 3 make the team both ahead and behind, so no 绑 line; places 1 and
        // 2, or 3 and 4, add it to every list.
        const bool teamAhead = pc < 3 || pp < 3;
        const bool teamBehind = pc > 2 || pp > 2;
        if (!(teamAhead && teamBehind))
            AddAll(QStringLiteral("绑     :×2"));
        int team = 0;
        int others = 0;
        for (int s = 0; s < kSeatCount; ++s)
            (s == c || s == p ? team : others) += Rec(s).FinalPoints;
        if (teamAhead && team == 200)
            AddAll(QStringLiteral("清     :×2"));
        if (teamBehind && others == 200)
            AddAll(QStringLiteral("清     :×2"));
    }

    void BombRows(int s) {
        // k runs up to 2 * pairs, so pairs + 1 entries are visited; the clamp to 30 keeps k + 1 at
        // most 61, inside the 62 slots.
        const int pairs = std::clamp<int>(in_.bombLog[kBombLogSize - 1], 0, kBombLogMaxPairs);
        for (int k = 0; k <= 2 * pairs; k += 2) {
            // Another seat's entry adds a blank row, this seat's entry its bomb line, and a type
            // without a line adds nothing.
            if (in_.bombLog[k + 1] != s) {
                Add(s, QString());
            } else if (const auto line = BombLine(in_.bombLog[k])) {
                Add(s, *line);
            }
        }
    }

    // A subtotal or total line; a loser's zero turns the name green and marks the hand.
    void AmountLine(int s, const QString& label, quint64 v) {
        // A winner's amount shows unsigned and a loser's non-zero amount with "-". A loser's zero
        // turns the name green and sets the zero mark.
        if (Won(s)) {
            Add(s, label + Num(v) + QStringLiteral("金币"));
        } else if (v != 0) {
            Add(s, label + QStringLiteral("-") + Num(v) + QStringLiteral("金币"));
        } else {
            Seat(s).nameColour = kSheetZeroGreen;
            Seat(s).zeroMark = true;
            Add(s, label + Num(v) + QStringLiteral("金币"));
        }
    }

    void Body(int s) {
        const SettleMessage& r = Rec(s);
        SeatSettlement& seat = Seat(s);
        Add(s, r.Roar == 1 ? QStringLiteral("吼      :×4") : QString());
        BombRows(s);
        Add(s, QString());
        // The point lines appear only when nobody roared and the own record's caller and partner
        // masks differ.
        if (!AnyRoar() && Rec(0).Caller != Rec(0).Partner) {
            Add(s, QStringLiteral("牌面得分: ") + Num(r.CardPoints));
            Add(s, QString());
            Add(s, QStringLiteral("最终得分: ") + Num(r.FinalPoints));
            Add(s, QString());
        }
        AmountLine(s, QStringLiteral("小计: "), r.Subtotal);
        Add(s, kRule);
        const int capped = r.Capped;
        // Capped values 1 and 2 show the capped label; anything else writes a single space, so the
        // row still exists.
        Add(s, capped == 1 || capped == 2 ? QStringLiteral(" 灵活封顶 ") : QStringLiteral(" "));
        Add(s, kRule);
        AmountLine(s, QStringLiteral("总分: "), r.Total);
        Add(s, kRule);
        FinalLines(s);
        // BookAmount already floors booked coins at 0; this also floors coins left unbooked when
        // the starting amount was negative.
        seat.coins = std::max<qint64>(seat.coins, 0);
    }

    void FinalLines(int s) {
        const SettleMessage& r = Rec(s);
        SeatSettlement& seat = Seat(s);
        const quint64 v = r.Final;
        seat.won = r.FinalWon == 1;
        // A loser's non-zero amount carries "-", a zero none; the grade below puts "-" on every
        // non-winner, even "-0".
        const QString sign = seat.won || v == 0 ? QString() : QStringLiteral("-");
        if (seat.won)
            Add(s, in_.feeText + QString::number(r.FeePercent) + "%");
        else
            Add(s, QString());
        Add(s, QStringLiteral("总分: ") + sign + Num(v) + QStringLiteral("金币"));
        seat.finalLines = {QString(), QStringLiteral("最终分: ") + sign + Num(v) + "金币"};
        seat.grade = (seat.won ? QString() : QStringLiteral("-")) + Num(v);
        // A loss of 0 leaves total and coins as given. Example: coins 1000 become 1500 after a 500
        // win, and 0 after a 1500 loss, since coins stop at 0.
        seat.heroChanged = seat.won || v != 0;
        seat.heroTotal = in_.heroTotals[s];
        seat.coins = in_.coins[s];
        if (seat.heroChanged) {
            seat.heroTotal = BookAmount(seat.heroTotal, v, seat.won, kMinAmount, kMaxAmount);
            seat.coins = BookAmount(seat.coins, v, seat.won, 0, kMaxAmount);
        }
    }

    const SettleSheetInput& in_;
    SettleSheet sheet_;
};

} // namespace

SettleSheet BuildSettleSheet(const SettleSheetInput& input, const SettleMessage& fourth) {
    return SheetWriter(input).Build(fourth);
}

qint64 BookAmount(qint64 value, quint64 amount, bool gain, qint64 low, qint64 high) {
    // Distances are taken in unsigned arithmetic, where they always fit; the exact result is
    // formed only when it lies between value and the bound it moves towards.
    const auto distance = [](qint64 from, qint64 to) { return quint64(to) - quint64(from); };
    if (gain) {
        // Gain example: value max - 10 and amount 20 gives distance 10 ≤ 20, so high. When value
        // is below low, the max lifts a sum still under low up to it.
        if (value >= high || amount >= distance(value, high))
            return high;
        return std::max(low, static_cast<qint64>(quint64(value) + amount));
    }
    // Loss example with low 0: value 100 and amount 150 gives low (distance 100); amount 30 gives
    // 70.
    if (value <= low || amount >= distance(low, value))
        return low;
    return std::min(high, static_cast<qint64>(quint64(value) - amount));
}

std::optional<QString> LevelText(int level) {
    if (level < 1 || level > 40)
        return std::nullopt;
    static const QString digits = QStringLiteral("一二三四五六七八九");
    const int tens = level / 10;
    const int units = level % 10;
    QString number;
    // Examples: 7 gives 第七级, 10 gives 第十级, 15 gives 第十五级, 20 gives 第二十级, 34 gives 第三十四级. The
    // leading digit is dropped for tens of 1.
    if (tens > 1)
        number += digits[tens - 1];
    if (tens > 0)
        number += QStringLiteral("十");
    if (units > 0)
        number += digits[units - 1];
    return QStringLiteral("第") + number + QStringLiteral("级");
}

} // namespace corvana
